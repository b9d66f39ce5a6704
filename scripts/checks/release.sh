#!/usr/bin/env bash
# A release end to end, from the exes already built: signed with a throwaway
# certificate made here, every signature checked (both exes in the installers
# and the zips, both installers, and the uninstaller each installer holds),
# then the manifests checked; an unsigned release says so and carries no
# signature; a time stamp that cannot be had fails the release.
# Usage: release.sh WORK_DIR   (TAV_WIN64_DIR and TAV_WIN32_DIR: the builds)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:?work folder}
rm -rf "$work" && mkdir -p "$work"
cd "$work"
version=$(sed -n 's/^project(Tavorin VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
for tool in osslsigncode 7zz yamllint openssl; do
  command -v $tool >/dev/null || { echo "FAIL $tool is missing (scripts/setup installs it)"; exit 1; }
done

# A self-signed code-signing certificate that lives as long as this test.
password="throwaway $$ $RANDOM"
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 \
  -subj "/CN=Tavorin release test $$" -addext "extendedKeyUsage=codeSigning" \
  -addext "keyUsage=digitalSignature" 2>/dev/null
openssl pkcs12 -export -inkey key.pem -in cert.pem -out test.pfx -passout "pass:$password"

package() {  # package <out dir> <env...>: a release from the existing builds
  env -u TAVORIN_SIGN_PFX -u TAVORIN_SIGN_PASSWORD -u TAVORIN_SIGN_TIMESTAMP_URL \
    TAVORIN_DIST="$work/$1" "${@:2}" "$root/scripts/package" --no-build >"$work/$1.log" 2>&1
}
# verify <file> <what>: signed by our certificate, the signature intact.
verify() {
  local out
  if out=$(osslsigncode verify -CAfile cert.pem -in "$1" 2>&1) &&
     grep -q '^Signature verification: ok' <<<"$out" && grep -q "CN=Tavorin release test $$" <<<"$out"; then
    echo "ok   signed: $2"
  else
    fail "not signed or not verified: $2"; sed 's/^/     /' <<<"$out" | tail -5
  fi
}
unsigned() {
  if osslsigncode verify -CAfile cert.pem -in "$1" >/dev/null 2>&1; then fail "signed, but should not be: $2"
  else echo "ok   unsigned: $2"; fi
}
# each_file <dist> <check>: the check on every exe of a release, the ones inside included.
each_file() {
  local dist=$1 check=$2 arch setup zip
  for arch in win64 win32; do
    setup=$dist/tavorin-$version-$arch-setup.exe zip=$dist/tavorin-$version-$arch-portable.zip
    rm -rf "inside-$arch" && mkdir "inside-$arch"
    7zz x -y -o"inside-$arch/setup" "$setup" tavorin.exe uninstall.exe >/dev/null
    (cd "inside-$arch" && unzip -q "$zip" Tavorin/tavorin.exe)
    [[ -s inside-$arch/setup/uninstall.exe ]] || fail "no uninstaller found in $(basename "$setup")"
    $check "$setup" "$(basename "$setup")"
    $check "inside-$arch/setup/tavorin.exe" "tavorin.exe in the $arch installer"
    $check "inside-$arch/setup/uninstall.exe" "uninstall.exe in the $arch installer"
    $check "inside-$arch/Tavorin/tavorin.exe" "tavorin.exe in the $arch zip"
  done
}

# The size the program is meant to keep to: 256 KB each, unsigned as built.
echo "== the exes' size"
for dir in "${TAV_WIN64_DIR:-$root/build/win64}" "${TAV_WIN32_DIR:-$root/build/win32}"; do
  size=$(stat -c %s "$dir/tavorin.exe" 2>/dev/null || echo 0)
  if [ "$size" -gt 0 ] && [ "$size" -le 262144 ]; then echo "ok   $dir/tavorin.exe: $size bytes (at most 262144)"
  else fail "$dir/tavorin.exe: $size bytes, more than 262144 (256 KB) or missing"; fi
done

echo "== signed release"
if package signed TAVORIN_SIGN_PFX="$work/test.pfx" TAVORIN_SIGN_PASSWORD="$password"; then
  grep -q 'NOT signed' signed.log && fail "a signed release says it is unsigned"
  grep -qF "$password" signed.log && fail "the password shows in the output"
  each_file "$work/signed" verify
  echo "== the manifests of the signed release"
  python3 "$here/check_manifests.py" "$work/signed" "$version" || failures=$((failures + 1))
  yamllint -s -c "$root/packaging/yamllint.yaml" "$work/signed/winget/manifests/t/Tavorin/Tavorin/$version/"*.yaml &&
    echo "ok   yamllint: the filled winget manifests" || fail "yamllint on the filled winget manifests"
else
  fail "scripts/package with a signing certificate"; cat signed.log
fi

echo "== unsigned release"
if package unsigned; then
  grep -q 'the release is NOT signed' unsigned.log && echo "ok   says it is not signed" || fail "an unsigned release does not say so"
  each_file "$work/unsigned" unsigned
  cmp -s "$work/signed/winget/manifests/t/Tavorin/Tavorin/$version/Tavorin.Tavorin.installer.yaml" \
         "$work/unsigned/winget/manifests/t/Tavorin/Tavorin/$version/Tavorin.Tavorin.installer.yaml" &&
    fail "the installer manifest has the same sums for a signed and an unsigned release"
else
  fail "scripts/package without a certificate"; cat unsigned.log
fi

echo "== a time stamp server that does not answer"
if package stamped TAVORIN_SIGN_PFX="$work/test.pfx" TAVORIN_SIGN_PASSWORD="$password" \
     TAVORIN_SIGN_TIMESTAMP_URL=http://127.0.0.1:9/; then
  fail "the release was made without the time stamps it was asked for"
else
  grep -q 'not signed' stamped.log && echo "ok   no release without its time stamp" || { fail "package failed for another reason"; cat stamped.log; }
fi

echo "== the templates"
yamllint -s -c "$root/packaging/yamllint.yaml" "$root/packaging/winget/"*.yaml &&
  echo "ok   yamllint: packaging/winget" || fail "yamllint on packaging/winget"
python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$root/packaging/scoop/tavorin.json" &&
  echo "ok   JSON: packaging/scoop/tavorin.json" || fail "packaging/scoop/tavorin.json is not JSON"

ls -l "$work/signed" | awk 'NR > 1 { printf "     %9d  %s\n", $5, $9 }'
[[ $failures -eq 0 ]] && echo "release: all checks passed" || { echo "release: $failures failed"; exit 1; }
