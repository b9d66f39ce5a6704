# Helpers for the scenario scripts (sourced by run.sh before a scenario).
# A scenario is a plain list of steps; the first step that fails ends it.
# Given by run.sh: DISPLAY, WINEPREFIX, RESULTS, TAV_DRIVER, TAV_EXE, TAV_EXE32,
# TAV_DESK (one: Wine's virtual desktop of 1024x768; two: monitors of
# 1280x1024, the primary, and 1024x768 to its right, tops in line, no
# virtual desktop; a scenario asks for it with a line "# desk: two monitors").
set -Eeuo pipefail
trap 'echo "FAILED at ${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND"' ERR

WINE_LOG=$RESULTS/wine-stderr.log
# The user's Start Menu and StartUp folders where the system names them (the
# program asks the system; Wine's profile has no "%USERPROFILE%\Start Menu").
MENU_PROGRAMS='%APPDATA%\Microsoft\Windows\Start Menu\Programs'
STARTUP_LNK="$MENU_PROGRAMS\StartUp\Tavorin.LNK"
SOURCE_LNK="$MENU_PROGRAMS\Tavorin\Tavorin.LNK"
# Where Wine's taskbar shows the program's one notification-area icon on 1024x768.
TRAY_X=1012 TRAY_Y=757

step() { echo "== $*"; }

# start_program <its folder> <its Windows path>: a program started as from
# Explorer, on the scenario's desk, in the background; its output into app.log.
start_program() {
    if [[ ${TAV_DESK:-one} == two ]]; then
        (cd "$1" && exec wine "$2" >>"$RESULTS/app.log" 2>&1 </dev/null &)
    else
        (cd "$1" && exec wine explorer /desktop=tavorin,1024x768 "$2" >>"$RESULTS/app.log" 2>&1 </dev/null &)
    fi
}

# run_tool <exe> <args>...: one run of one of our Win32 test programs, which
# answer with OK/FAIL/VALUE lines; those go to the log.
run_tool() {
    local exe=$1 out rc attempt
    shift
    out=$(mktemp "$RESULTS/tool.XXXXXX")
    for attempt in 1 2 3; do
        rc=0
        timeout -k 2 60 wine "$exe" "$@" >"$out" 2>>"$WINE_LOG" </dev/null || rc=$?
        # Now and then Wine's loader fails to start a program at all (it then
        # says so through start.exe); the program never ran, so running it again is safe.
        [[ $rc != 0 ]] && grep -q '^ShellExecuteEx failed' "$out" && ! grep -q '^\(OK\|FAIL\|VALUE\)' "$out" || break
        echo "(Wine did not start $(basename "$exe"), attempt $attempt: $(tr '\n' ' ' <"$out"))"
        sleep 0.2
    done
    cat "$out"
    # A run that ended badly without saying why (killed by the limit, or a
    # crash before its last word) still says so.
    if [[ $rc != 0 ]] && ! grep -q '^FAIL' "$out"; then
        echo "FAIL $(basename "$exe") ended with exit code $rc and no reason of its own$([[ $rc == 124 ]] && echo ' (the 60 s limit)')"
    fi
    rm -f "$out"
    return $rc
}

# drv <command> [args] [+ <command> [args]]...: one run of the driver.
drv() {
    echo "> drv $*"
    run_tool "$TAV_DRIVER" "$@"
}

# seed section/key=value ...: the stored settings the program finds at its start.
seed() {
    local args=() item
    for item in "$@"; do
        local sk=${item%%=*}
        args+=(+ reg-set "${sk%%/*}" "${sk#*/}" "${item#*=}")
    done
    drv "${args[@]:1}"
}

# start_app [32]: the program as the user starts it, from its folder under Program Files.
start_app() {
    local exe=$TAV_EXE folder='Program Files'
    if [[ ${1:-} == 32 ]]; then
        [[ -n $TAV_EXE32 ]] || { echo "no 32-bit tavorin.exe (TAV_WIN32_DIR)"; return 1; }
        exe=$TAV_EXE32 folder='Program Files (x86)'
    fi
    local dir="$WINEPREFIX/drive_c/$folder/Tavorin"
    mkdir -p "$dir"
    cp "$exe" "$dir/tavorin.exe"
    [[ -f $(dirname "$exe")/tavorin.htm ]] && cp "$(dirname "$exe")/tavorin.htm" "$dir/"
    step "start C:\\$folder\\Tavorin\\tavorin.exe"
    start_program "$dir" "C:\\$folder\\Tavorin\\tavorin.exe"
    drv wait 30000 window @main exists + move 1000 60
}

# unix_path <path with %VARS%>: that path as a file of the prefix.
unix_path() {
    local win
    win=$(wine cmd /c "echo $1" 2>>"$WINE_LOG" </dev/null | tr -d '\r')
    winepath -u "$win" 2>>"$WINE_LOG"
}

# start_portable: the program as unzipped from its portable zip into a folder
# of the user's choice, started from there, and shown.
PORTABLE_EXE_WIN='C:\Tools\Tavorin 2.1\tavorin.exe'
start_portable() {
    local dir="$WINEPREFIX/drive_c/Tools/Tavorin 2.1"
    mkdir -p "$dir"
    cp "$TAV_EXE" "$dir/tavorin.exe"
    step "start $PORTABLE_EXE_WIN (portable)"
    start_program "$dir" "$PORTABLE_EXE_WIN"
    drv wait 30000 window @main exists + move 1000 60
    drv wait 15000 window @main visible + wait 5000 text LabelFocus "Auto Focusing is Enabled"
}

# start_shown: start and wait until the window is up with its start-up done
# (the focus switch has set its caption by then).
start_shown() {
    start_app "$@"
    drv wait 15000 window @main visible + wait 5000 text LabelFocus "Auto Focusing is Enabled"
}

# open_windows <window>...: other applications' windows (see the driver's server.cpp).
# Now and then Wine's loader does not start the program at all (it says so
# through start.exe, as for run_tool): then it is started again.
open_windows() {
    local log attempt
    echo "> windows $*"
    for attempt in 1 2 3; do
        log=$(mktemp "$RESULTS/windows.XXXXXX")
        wine "$TAV_DRIVER" windows "$@" >"$log" 2>>"$WINE_LOG" </dev/null &
        for _ in $(seq 1 300); do
            grep -q '^READY' "$log" && { cat "$log"; return 0; }
            grep -q '^\(FAIL\|ShellExecuteEx failed\)' "$log" && break
            sleep 0.05
        done
        grep -q '^ShellExecuteEx failed' "$log" && ! grep -q '^\(OPENED\|FAIL\)' "$log" || break
        echo "(Wine did not start the other application, attempt $attempt: $(tr '\n' ' ' <"$log"))"
        sleep 0.2
    done
    cat "$log"
    echo "the windows of the other application did not come up"
    return 1
}

# notepads <name@x,y,w,h>...: Wine's own notepad (a program nobody here
# wrote), one per new empty file C:\users\Public\<name>.txt, placed as told;
# each is titled "<name>.txt - Notepad".
notepads() {
    local item name at args=() place=()
    for item in "$@"; do
        name=${item%%@*} at=${item#*@}
        args+=(+ mkfile "C:\\users\\Public\\$name.txt" '' + launch notepad.exe "C:\\users\\Public\\$name.txt"
               + wait 10000 window "$name.txt - Notepad" exists)
        place+=(+ arrange "$name.txt - Notepad" ${at//,/ })
    done
    drv "${args[@]:1}" "${place[@]}"
}

screenshot() { import -display "$DISPLAY" -window root "$RESULTS/$1.png" && echo "screenshot $RESULTS/$1.png"; }

# restart_wine: every Wine process ends; the next one starts the desktop
# anew (and the registry is saved, so the desktop reads what was written).
restart_wine() {
    echo "> restart Wine"
    wineserver -k >/dev/null 2>&1 </dev/null || true
    timeout 20 wineserver -w >/dev/null 2>&1 </dev/null || true
}

# system_dpi <dpi>: the system DPI of the session the program starts in next,
# as at sign-in on Windows: the desktop and its taskbar read it too.
system_dpi() {
    drv system-dpi "$1"
    restart_wine
}

step "reset: no stored settings, no shortcut files, the prefix's own system DPI"
drv reg-reset + rm "$STARTUP_LNK" + rm "$SOURCE_LNK" + system-dpi default | tee "$RESULTS/reset.txt"
# A DPI left by the scenario before reached the desktop that this reset started.
grep -q '^OK system-dpi default was=none ' "$RESULTS/reset.txt" || restart_wine
