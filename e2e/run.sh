#!/bin/bash
# End-to-end runner for tavorin.exe under Wine.
#   run.sh setup              fresh Wine prefix and a private Xvfb display for this test run
#   run.sh scenario <file>    one scenario: clean program state, its own start of the program
#   run.sh cleanup            stop the display and every Wine process of the prefix
# Environment: TAV_E2E_WORK (work folder, e.g. build/host/e2e), TAV_WIN64_DIR (build
# of tavorin.exe and tavorin-e2e.exe), optionally TAV_WIN32_DIR (32-bit tavorin.exe).
# Nothing started here holds the caller's stdout or stderr, so ctest never waits
# on a stray process; every Wine process writes into files under the work folder.
set -uo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=${TAV_E2E_WORK:?set TAV_E2E_WORK to a work folder}
STATE=$WORK/state.env
SCENARIO_TIMEOUT=${TAV_E2E_TIMEOUT:-150}

export WINEPREFIX=$WORK/prefix
# TAV_E2E_WINEDEBUG: channels of Wine to log (into app.log and wine-stderr.log), e.g. +cursor.
export WINEDEBUG=${TAV_E2E_WINEDEBUG:--all}
# No Mono or Gecko installers, and no desktop entries written outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$WORK/home
export LC_ALL=C.UTF-8

say() { echo "[e2e] $*"; }

# An X server on the first free display number; another run may take a number
# at the same time, so a server that does not come up is just a reason to try
# the next one. start_x <file> <name> <outer display or ""> <server> <args>...
# records <name>_NUM and <name>_PID in that file.
start_x() {
    local file=$1 key=$2 outer=$3 n pid
    shift 3
    for n in $(seq 90 299); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        DISPLAY=$outer setsid "$1" ":$n" "${@:2}" -nolisten tcp >"$WORK/$key.log" 2>&1 </dev/null &
        pid=$!
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || break
            # Our server must still be alive when the display answers: a run
            # started at the same moment may own the display instead.
            DISPLAY=:$n xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$pid" 2>/dev/null && {
                echo "${key}_NUM=$n" >>"$file"
                echo "${key}_PID=$pid" >>"$file"
                return 0
            }
            sleep 0.05
        done
        kill "$pid" 2>/dev/null
    done
    say "no free X display found for $1"
    return 1
}

# The one-monitor desk: Wine's virtual desktop of 1024x768 on an Xvfb.
# The two-monitor desk: Xephyr with two screens joined by Xinerama (Wine takes
# its monitors from Xinerama when it has no virtual desktop), drawn into an
# Xvfb of its own so that its windows never lie over the first desk's. The
# larger monitor is the primary, on the left: Xephyr keeps the pointer within
# the first screen's height, so the other way round the lower part of the
# larger monitor could not be reached. (Here the pointer can go below the
# smaller monitor, where Windows would stop it; scenarios never send it there.)
# -noreset: with no client left, the server would start over and put the
# pointer back in the middle of the first screen.
# Each scenario of two monitors gets a Xephyr of its own (start_dual): one
# that had served several scenarios came to keep the pointer left of x=1024
# on the primary, for every client, Wine stopped or not.
DUAL=$WORK/dual.env
start_displays() {
    : >"$STATE"
    start_x "$STATE" XVFB "" Xvfb -screen 0 1280x1024x24 || return 1
    # shellcheck source=/dev/null
    source "$STATE"
    echo "DISPLAY_NUM=$XVFB_NUM" >>"$STATE"
    if ! command -v Xephyr >/dev/null; then
        say "no Xephyr (package xserver-xephyr): the two-monitor scenarios cannot run"
        return 0
    fi
    start_x "$STATE" DUAL_HOST "" Xvfb -screen 0 2304x1024x24 -noreset
}

start_dual() {
    : >"$DUAL"
    start_x "$DUAL" DUAL ":$DUAL_HOST_NUM" Xephyr -screen 1280x1024+0+0 -screen 1024x768+1280+0 +xinerama \
        -extension RANDR -noreset || return 1
    # shellcheck source=/dev/null
    source "$DUAL"
}

stop_dual() {
    [[ -f $DUAL ]] || return 0
    local DUAL_PID=
    # shellcheck source=/dev/null
    source "$DUAL"
    [[ -n $DUAL_PID ]] && kill "$DUAL_PID" 2>/dev/null && for _ in $(seq 1 50); do
        kill -0 "$DUAL_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$DUAL"
}

wine_quiet() { "$@" >>"$WORK/wine-setup.log" 2>&1 </dev/null; }

setup() {
    cleanup_quiet
    rm -rf "$WINEPREFIX" "$HOME" "$WORK/results"
    mkdir -p "$HOME" "$WORK/results"
    : >"$WORK/wine-setup.log"
    start_displays || return 1
    # shellcheck source=/dev/null
    source "$STATE"
    export DISPLAY=:$DISPLAY_NUM
    say "display :$DISPLAY_NUM${DUAL_HOST_NUM:+, two monitors inside :$DUAL_HOST_NUM}, prefix $WINEPREFIX"
    local t0=$SECONDS
    wine_quiet wineboot -i || { say "wineboot failed, see $WORK/wine-setup.log"; return 1; }
    wine_quiet wineserver -w
    # Every process of the prefix, the driver included, joins the one virtual desktop
    # "tavorin" of 1024x768 that the program is started in; crashes print, never pop up.
    wine_quiet wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d tavorin /f
    wine_quiet wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v tavorin /d 1024x768 /f
    wine_quiet wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    # Off a virtual desktop Wine leaves the title bars to a window manager, and
    # the desk of two monitors has none: Wine draws them itself, so that a
    # window there can be dragged by its title bar.
    wine_quiet wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f
    # Our users run Windows 10 and 11, so every program of the prefix is told
    # Windows 10; the scenarios of Windows 7 (win7_*) ask for it for the program.
    wine_quiet wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f
    wine_quiet wineserver -w
    [[ -d $WINEPREFIX/drive_c/windows ]] || { say "the prefix was not created"; return 1; }
    say "prefix ready in $((SECONDS - t0)) s"
}

stop_wine() {
    [[ -d $WINEPREFIX ]] || return 0
    wineserver -k >/dev/null 2>&1 </dev/null
    timeout 20 wineserver -w >/dev/null 2>&1 </dev/null
}

cleanup_quiet() {
    stop_wine
    if [[ -f $STATE ]]; then
        # shellcheck source=/dev/null
        source "$STATE"
        stop_dual
        local pid
        for pid in ${DUAL_HOST_PID:-} ${XVFB_PID:-}; do
            kill "$pid" 2>/dev/null && for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        done
        rm -f "$STATE"
    fi
}

cleanup() {
    cleanup_quiet
    say "display stopped, no Wine process left"
}

find_exe() {  # find_exe <build dir> <name>
    [[ -n ${1:-} && -d $1 ]] || return 1
    [[ -f $1/$2 ]] && { echo "$1/$2"; return 0; }
    find "$1" -maxdepth 3 -name "$2" -type f -print -quit | grep .
}

# use_desk one|two, while no Wine process runs: whether every program of the
# prefix joins the virtual desktop "tavorin" (one monitor) or runs on the X
# display's own monitors (two, from Xinerama). Wine keeps that choice in the
# user's registry file, read when the next Wine process starts.
use_desk() {
    local reg=$WINEPREFIX/user.reg
    # Wine drops a key that holds no value when it saves, so the key may be gone.
    awk -v want="$1" '
        function leave() { if (inside && want == "one") print "\"Desktop\"=\"tavorin\""; inside = 0 }
        /^\[/ { leave(); print; inside = ($0 ~ /^\[Software\\\\Wine\\\\Explorer\]/); seen = seen || inside; next }
        inside && /^"Desktop"=/ { next }
        inside && /^$/ { leave() }
        { print }
        END { leave(); if (!seen && want == "one") print "\n[Software\\\\Wine\\\\Explorer]\n\"Desktop\"=\"tavorin\"" }
        ' "$reg" >"$reg.new" && mv "$reg.new" "$reg"
}

# The desk a scenario asks for with a line "# desk: two monitors"; one monitor otherwise.
desk_of() { grep -qx '# desk: two monitors' "$1" && echo two || echo one; }

scenario() {
    local file=$1 name rc=0
    name=$(basename "$file" .sh)
    # A pending scenario may share its name with the one it will replace.
    [[ $(basename "$(dirname "$file")") == pending ]] && name=pending_$name
    [[ -f $STATE ]] || { say "no display: the setup test did not run or failed"; return 1; }
    # shellcheck source=/dev/null
    source "$STATE"
    export TAV_DESK DISPLAY=:$DISPLAY_NUM
    TAV_DESK=$(desk_of "$file")
    if [[ $TAV_DESK == two ]]; then
        [[ -n ${DUAL_HOST_NUM:-} ]] || { say "no two-monitor desk: Xephyr (package xserver-xephyr) is missing"; return 1; }
    fi
    export RESULTS=$WORK/results/$name
    # A failed attempt keeps its folder, so a run again by the test command
    # does not erase what the failure left behind.
    if [[ -f $RESULTS/failure.png || -f $RESULTS/desktop.txt ]]; then
        rm -rf "$RESULTS.failed"
        mv "$RESULTS" "$RESULTS.failed"
    fi
    rm -rf "$RESULTS"
    mkdir -p "$RESULTS"
    export TAV_DRIVER TAV_EXE TAV_EXE32=""
    TAV_DRIVER=$(find_exe "${TAV_WIN64_DIR:-}" tavorin-e2e.exe) || { say "no tavorin-e2e.exe in ${TAV_WIN64_DIR:-}"; return 1; }
    TAV_EXE=$(find_exe "${TAV_WIN64_DIR:-}" tavorin.exe) || { say "no tavorin.exe in ${TAV_WIN64_DIR:-}"; return 1; }
    TAV_EXE32=$(find_exe "${TAV_WIN32_DIR:-}" tavorin.exe) || TAV_EXE32=""

    stop_wine
    use_desk "$TAV_DESK"
    if [[ $TAV_DESK == two ]]; then
        start_dual || { say "Xephyr did not start"; return 1; }
        DISPLAY=:$DUAL_NUM
    fi
    # A rebuild during the run must not pull the driver from under a scenario.
    mkdir -p "$WORK/bin"
    cp "$TAV_DRIVER" "$WORK/bin/tavorin-e2e.exe" && TAV_DRIVER=$WORK/bin/tavorin-e2e.exe
    local t0=$SECONDS
    timeout -k 5 "$SCENARIO_TIMEOUT" bash -c 'source "$1"; source "$2"' e2e "$HERE/lib.sh" "$file" \
        >"$RESULTS/log.txt" 2>&1 </dev/null || rc=$?
    [[ $rc == 124 ]] && echo "TIMEOUT after $SCENARIO_TIMEOUT s" >>"$RESULTS/log.txt"
    if [[ $rc != 0 ]]; then
        import -display "$DISPLAY" -window root "$RESULTS/failure.png" >/dev/null 2>&1 </dev/null
        timeout 30 wine "$TAV_DRIVER" dump >"$RESULTS/desktop.txt" 2>/dev/null </dev/null
        echo "X server pointer: $(xdotool getmouselocation 2>&1)" >>"$RESULTS/desktop.txt"
    fi
    stop_wine
    stop_dual
    cat "$RESULTS/log.txt"
    if [[ $rc == 0 ]]; then
        say "PASS $name in $((SECONDS - t0)) s"
    else
        say "FAIL $name (exit $rc) in $((SECONDS - t0)) s"
        say "log:        $RESULTS/log.txt"
        say "screenshot: $RESULTS/failure.png"
        say "desktop:    $RESULTS/desktop.txt"
        cat "$RESULTS/desktop.txt" 2>/dev/null | sed 's/^/[desktop] /'
        # What Wine said while starting the program (a loader failure, a crash).
        tail -n 40 "$RESULTS/app.log" 2>/dev/null | sed 's/^/[app] /'
    fi
    return $rc
}

case ${1:-} in
    setup) setup ;;
    scenario) scenario "${2:?scenario file}" ;;
    cleanup) cleanup ;;
    *) echo "usage: $0 setup | scenario <file> | cleanup" >&2; exit 2 ;;
esac
