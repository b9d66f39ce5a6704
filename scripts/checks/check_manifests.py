#!/usr/bin/env python3
"""Checks the winget manifest set and the Scoop manifest that scripts/package
wrote beside a release: they parse, agree with each other and with the
release's version, name both architectures, and every SHA-256 is the sum of
the file its address names, which is in the release. (yamllint checks the
winget files' form; see release.sh.)

Usage: check_manifests.py DIST_DIR VERSION
"""

import hashlib
import json
import os
import re
import sys
import zipfile

import yaml

problems = []


def need(ok, what):
    if not ok:
        problems.append(what)
    return ok


def sha256(path):
    h = hashlib.sha256()
    with open(path, 'rb') as f:
        for block in iter(lambda: f.read(1 << 20), b''):
            h.update(block)
    return h.hexdigest()


def released_file(dist, url, what):
    """The release file an address names, or None."""
    name = url.rsplit('/', 1)[-1]
    need(url.startswith('https://'), f'{what}: address {url!r} is not https')
    path = os.path.join(dist, name)
    return path if need(os.path.isfile(path), f'{what}: {name} is not in the release') else None


def uninstall_key_name():
    """The name of the installer's key under ...\\Uninstall, from the NSIS script."""
    nsi = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'installer', 'tavorin.nsi')
    m = re.search(r'!define UNINSTKEY "[^"]*\\Uninstall\\([^"\\]+)"', open(nsi, encoding='utf-8').read())
    return m.group(1) if m else None


def check_winget(dist, version):
    folder = os.path.join(dist, 'winget', 'manifests', 't', 'Tavorin', 'Tavorin', version)
    ident = 'Tavorin.Tavorin'
    files = {'version': f'{ident}.yaml', 'installer': f'{ident}.installer.yaml',
             'defaultLocale': f'{ident}.locale.en-US.yaml'}
    docs = {}
    for kind, name in files.items():
        path = os.path.join(folder, name)
        if not need(os.path.isfile(path), f'winget: no {path}'):
            return
        text = open(path, encoding='utf-8').read()
        need('TAVORIN_' not in text, f'winget {name}: a placeholder is left')
        need('\r' not in text, f'winget {name}: CR line ends')
        docs[kind] = yaml.safe_load(text)
    for kind, doc in docs.items():
        need(doc.get('PackageIdentifier') == ident, f'winget {kind}: PackageIdentifier {doc.get("PackageIdentifier")!r}')
        need(doc.get('PackageVersion') == version, f'winget {kind}: PackageVersion {doc.get("PackageVersion")!r}, not {version!r}')
        need(doc.get('ManifestType') == kind, f'winget {kind}: ManifestType {doc.get("ManifestType")!r}')
        need(re.fullmatch(r'1\.\d+\.0', str(doc.get('ManifestVersion', ''))) is not None,
             f'winget {kind}: ManifestVersion {doc.get("ManifestVersion")!r}')
    need(len({d.get('ManifestVersion') for d in docs.values()}) == 1, 'winget: the files differ in ManifestVersion')
    need(docs['version'].get('DefaultLocale') == docs['defaultLocale'].get('PackageLocale') == 'en-US',
         'winget: DefaultLocale and PackageLocale differ')
    for key in ('Publisher', 'PackageName', 'License', 'ShortDescription'):
        need(docs['defaultLocale'].get(key), f'winget defaultLocale: no {key}')
    inst = docs['installer']
    need(inst.get('InstallerType') == 'nullsoft', f'winget installer: InstallerType {inst.get("InstallerType")!r}')
    need(inst.get('Scope') == 'user', f'winget installer: Scope {inst.get("Scope")!r}, not user')
    key = uninstall_key_name()
    need(key and inst.get('ProductCode') == key,
         f'winget installer: ProductCode {inst.get("ProductCode")!r}, not the uninstall key name {key!r}')
    for e in inst.get('AppsAndFeaturesEntries') or []:
        need(e.get('ProductCode', key) == key, f'winget installer: an Apps entry\'s ProductCode {e.get("ProductCode")!r}')
    entries = inst.get('Installers') or []
    arches = sorted(e.get('Architecture') for e in entries)
    need(arches == ['x64', 'x86'], f'winget installer: architectures {arches}')
    for e in entries:
        arch = e.get('Architecture')
        url, digest = e.get('InstallerUrl', ''), str(e.get('InstallerSha256', ''))
        bits = {'x64': 'win64', 'x86': 'win32'}.get(arch, '?')
        need(url.endswith(f'/tavorin-{version}-{bits}-setup.exe'), f'winget {arch}: address {url!r}')
        need(re.fullmatch(r'[0-9A-F]{64}', digest) is not None, f'winget {arch}: InstallerSha256 {digest!r}')
        path = released_file(dist, url, f'winget {arch}')
        if path:
            need(digest == sha256(path).upper(), f'winget {arch}: InstallerSha256 is not the sum of {os.path.basename(path)}')


def check_scoop(dist, version):
    path = os.path.join(dist, 'scoop', 'tavorin.json')
    if not need(os.path.isfile(path), f'scoop: no {path}'):
        return
    text = open(path, encoding='utf-8').read()
    need('TAVORIN_' not in text, 'scoop: a placeholder is left')
    try:
        doc = json.loads(text)
    except json.JSONDecodeError as e:
        need(False, f'scoop: not JSON: {e}')
        return
    need(doc.get('version') == version, f'scoop: version {doc.get("version")!r}')
    for key in ('description', 'homepage', 'license', 'bin', 'shortcuts'):
        need(doc.get(key), f'scoop: no {key}')
    need('persist' not in doc, 'scoop: persist given, but the settings live in the registry')
    # The shortcuts launch at logon made must go with the app, and only on uninstall.
    script = '\n'.join((doc.get('uninstaller') or {}).get('script') or [])
    need("$cmd -eq 'uninstall'" in script, 'scoop: no uninstaller script, or it also runs on update')
    for folder, link in (("'Startup'", "'Tavorin.LNK'"), ("'Programs'", "'Tavorin'")):
        need(folder in script and link in script, f'scoop uninstaller: leaves the {folder} shortcut behind')
    need('StartsWith($root' in script, "scoop uninstaller: removes shortcuts that point elsewhere too")
    arch = doc.get('architecture') or {}
    need(sorted(arch) == ['32bit', '64bit'], f'scoop: architectures {sorted(arch)}')
    bins = doc.get('bin') if isinstance(doc.get('bin'), list) else [doc.get('bin')]
    shortcuts = [s[0] for s in doc.get('shortcuts') or [] if isinstance(s, list) and len(s) >= 2]
    need(len(shortcuts) == len(doc.get('shortcuts') or []), 'scoop: a shortcut is not [file, name]')
    for key, bits in (('64bit', 'win64'), ('32bit', 'win32')):
        entry = arch.get(key) or {}
        url, digest = entry.get('url', ''), entry.get('hash', '')
        need(url.endswith(f'/tavorin-{version}-{bits}-portable.zip'), f'scoop {key}: address {url!r}')
        need(re.fullmatch(r'[0-9a-f]{64}', digest) is not None, f'scoop {key}: hash {digest!r}')
        zpath = released_file(dist, url, f'scoop {key}')
        if not zpath:
            continue
        need(digest == sha256(zpath), f'scoop {key}: hash is not the sum of {os.path.basename(zpath)}')
        names = set(zipfile.ZipFile(zpath).namelist())
        top = doc.get('extract_dir', '')
        for f in bins + shortcuts:
            inside = f'{top}/{f}' if top else f
            need(inside in names, f'scoop {key}: {inside} is not in {os.path.basename(zpath)}')


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    dist, version = argv[1], argv[2]
    check_winget(dist, version)
    check_scoop(dist, version)
    for p in problems:
        print('FAIL ' + p)
    if not problems:
        print(f'ok   winget and Scoop manifests of {version} in {dist}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
