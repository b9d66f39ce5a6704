#!/usr/bin/env bash
# Private memory (RssAnon) under Wine of the floor's window plus, one at a
# time, what tavorin.exe loads beside it: shell32, comctl32 (as the program
# gets it through its manifest, v6, and without the manifest), child
# controls, a tray icon. A one-off look behind the "Anon +floor" column of
# scripts/bench; it takes about a minute. Usage: bench/dll_probe.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=$root/build/bench/dll_probe
rm -rf "$out"
mkdir -p "$out/exe"
cxx=x86_64-w64-mingw32-g++-win32
flags=(-Os -municode -mwindows -static -s -DUNICODE -D_UNICODE -DWINVER=0x0601 -D_WIN32_WINNT=0x0601)
printf '1 24 "%s"\n' "$root/installer/tavorin.manifest" >"$out/manifest.rc"
x86_64-w64-mingw32-windres "$out/manifest.rc" -O coff -o "$out/manifest.res"
$cxx "${flags[@]}" bench/dll_probe_win32.cpp -o "$out/exe/probe.exe"
$cxx "${flags[@]}" bench/dll_probe_win32.cpp "$out/manifest.res" -o "$out/exe/probe-v6.exe"

cat >"$out/probe.sh" <<'SCENARIO'
dir="$WINEPREFIX/drive_c/probe"
mkdir -p "$dir"
cp "$PROBE_EXES"/*.exe "$dir/"
for run in "probe.exe 0" "probe.exe 1" "probe.exe 2" "probe.exe 4" "probe.exe 8" \
           "probe-v6.exe 0" "probe-v6.exe 2" "probe-v6.exe 6" "probe-v6.exe 15"; do
    set -- $run
    (cd "$dir" && exec wine explorer /desktop=tavorin,1024x768 "C:\\probe\\$1" "$2" >>"$RESULTS/app.log" 2>&1 </dev/null &)
    sleep 1
done
sleep 10
for p in /proc/[0-9]*; do
    [[ $(cat "$p/comm" 2>/dev/null) == probe* ]] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    echo "ROW $(tr '\0' ' ' <"$p/cmdline" | sed 's/.*\\//') $(awk '/^RssAnon:/ { print $2 }' "$p/status")"
done
SCENARIO
export TAV_E2E_WORK=$out TAV_WIN64_DIR=$root/build/win64 PROBE_EXES=$out/exe
trap 'bash e2e/run.sh cleanup >/dev/null 2>&1; rm -rf "$out/prefix" "$out/home" "$out/bin"' EXIT
bash e2e/run.sh setup >"$out/run.log" 2>&1
bash e2e/run.sh scenario "$out/probe.sh" >>"$out/run.log" 2>&1
declare -A what=([1]="shell32 loaded" [2]="comctl32 + InitCommonControlsEx" [4]="12 child controls"
                 [8]="shell32 + a tray icon" [6]="comctl32 + 12 controls" [15]="all of them" [0]="the window alone")
printf '%-14s %-36s %10s\n' "Exe" "Added to the window" "RssAnon kB"
grep '^ROW ' "$out/run.log" | sort -k2,2 -k3,3n | while read -r _ exe bits kb; do
    printf '%-14s %-36s %10s\n' "$exe" "${what[$bits]}" "$kb"
done
echo "probe-v6: with the program's manifest, so comctl32 is version 6 (visual styles); probe: without."
