# Helpers of the installer scenarios, sourced by each of them after ../lib.sh.
# Given by install.cmake: TAV_SETUP, the 64-bit installer built from TAV_WIN64_DIR.
[[ -f ${TAV_SETUP:-} ]] || { echo "no installer at '${TAV_SETUP:-}' (TAV_SETUP)"; exit 1; }

PROFILE_WIN=$(wine cmd /c 'echo %USERPROFILE%' 2>>"$WINE_LOG" </dev/null | tr -d '\r')
PROFILE=$(winepath -u "$PROFILE_WIN" 2>>"$WINE_LOG")
[[ -d $PROFILE ]] || { echo "no profile folder for '$PROFILE_WIN'"; exit 1; }

# Where the per-user installer puts things, in the driver's %VAR% form (its
# arguments take C escapes, so every backslash is doubled).
APP_DIR='%LOCALAPPDATA%\\Programs\\Tavorin'
STARTUP_LINK='%USERPROFILE%\\Start Menu\\Programs\\StartUp\\Tavorin.LNK'
APP_EXE_WIN="$PROFILE_WIN\\AppData\\Local\\Programs\\Tavorin\\tavorin.exe"
UNINSTALLER_WIN="$PROFILE_WIN\\AppData\\Local\\Programs\\Tavorin\\uninstall.exe"
MENU_DIR="$PROFILE/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
MENU_LNK="$MENU_DIR/Tavorin/Tavorin.lnk"
STARTUP_COPY="$MENU_DIR/StartUp/Tavorin.LNK"
APPS_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavorin'

# Windows (Vista and later) keeps "%USERPROFILE%\Start Menu" as a compatibility
# junction to the roaming Start Menu, and the launch-at-logon switch reaches the
# installed shortcut and the StartUp folder through it. Wine's profile has no
# such junction, so we make the one Windows has.
make_start_menu_junction() {
    [[ -L "$PROFILE/Start Menu" ]] || ln -s "AppData/Roaming/Microsoft/Windows/Start Menu" "$PROFILE/Start Menu"
}

install_silently() {
    step "silent install: $(basename "$TAV_SETUP") /S"
    timeout -k 2 60 wine "$TAV_SETUP" /S >>"$WINE_LOG" 2>&1 </dev/null
}

# The uninstaller hands over to a copy of itself in the temp folder and
# returns at once, as on Windows; this waits for that copy to end as well.
uninstall_silently() {
    step "silent uninstall: uninstall.exe /S"
    timeout -k 2 60 wine "$UNINSTALLER_WIN" /S >>"$WINE_LOG" 2>&1 </dev/null
    local _
    for _ in $(seq 1 100); do
        [[ -z $(prefix_pids '*\\temp\\~nsu*') ]] && return 0
        sleep 0.1
    done
    echo "the uninstaller did not end within 10 s"
    return 1
}

# The way a user starts it: the Start Menu entry.
start_from_menu() {
    step "start from the Start Menu shortcut"
    (exec wine start /unix "$MENU_LNK" >>"$RESULTS/app.log" 2>&1 </dev/null &)
    drv wait 30000 window @main visible + wait 5000 text LabelFocus "Auto Focusing is Enabled"
}

# The pids of this prefix's processes whose exe matches a pattern (lower case).
# Wine shows each process's Windows command line as its argv, and other test
# runs on the same machine have their own prefixes.
prefix_pids() {
    local pid exe
    for pid in $(pgrep -f '[A-Za-z]:\\'); do
        exe=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n 1)
        # shellcheck disable=SC2053
        [[ ${exe,,} == $1 ]] || continue
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
    return 0
}
tavorin_pids() { prefix_pids '*\\tavorin.exe'; }

# A value of the program's entry in the Apps list; empty when there is none.
apps_entry() {
    { wine reg query "$APPS_KEY" /v "$1" 2>>"$WINE_LOG" </dev/null || true; } |
        tr -d '\r' | awk -v k="$1" '$1 == k { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
