# One case of the Wine rows of scripts/bench, run as a scenario of e2e/run.sh
# (sourced after e2e/lib.sh, which has just cleared the settings).
# BENCH_CASE     floor | described | controls | floorspot | off | focus | wrap | park | all | parked | locked | latency
# BENCH_BITS     "" or 32
# BENCH_FLOOR    the tavorin-floor.exe to run for the floor case
# BENCH_SYNC     folder of the round's barrier: this case writes ready.<name>
#                when it is settled and measures once "go" appears there
# BENCH_SECONDS  length of the measuring window
# BENCH_MOVES    pointer moves of the latency case
# BENCH_NAME     this case's name, for the barrier and the figures

# The Linux process of this prefix whose name matches <comm pattern>.
wine_pid() {
    local p
    for p in /proc/[0-9]*; do
        [[ $(cat "$p/comm" 2>/dev/null) == $1 ]] || continue
        tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && { echo "${p#/proc/}"; return 0; }
    done
    echo "no $1 process of $WINEPREFIX"
    return 1
}
# Run time of all threads in ns, and their voluntary context switches: a
# thread that gives up the CPU by itself is one that sleeps until woken.
# Every process of this prefix whose name matches <comm pattern> (the
# desktop and its taskbar may be more than one explorer.exe).
wine_pids() {
    local p out=()
    for p in /proc/[0-9]*; do
        [[ $(cat "$p/comm" 2>/dev/null) == $1 ]] || continue
        tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && out+=("${p#/proc/}")
    done
    ((${#out[@]})) || { echo "no $1 process of $WINEPREFIX"; return 1; }
    echo "${out[*]}"
}
# The X server of this case's display.
xserver_pid() {
    local p
    for p in /proc/[0-9]*; do
        [[ $(cat "$p/comm" 2>/dev/null) == Xvfb ]] || continue
        [[ $(tr '\0' ' ' <"$p/cmdline" 2>/dev/null) == "Xvfb $DISPLAY "* ]] && { echo "${p#/proc/}"; return 0; }
    done
    echo "no X server of $DISPLAY"
    return 1
}
# Run time of all threads in ns, and their voluntary context switches, of
# one or more processes: a thread that gives up the CPU by itself is one
# that sleeps until woken.
cpu_ns() {
    local p
    for p in "$@"; do cat /proc/"$p"/task/*/schedstat 2>/dev/null; done | awk '{ s += $1 } END { printf "%d", s }'
}
wakeups() {
    local p
    for p in "$@"; do cat /proc/"$p"/task/*/status 2>/dev/null; done |
        awk '/^voluntary_ctxt_switches:/ { s += $2 } END { printf "%d", s }'
}
sample() {
    # shellcheck disable=SC2086
    echo "$(date +%s%N) $(cpu_ns "$pid") $(wakeups "$pid") $(cpu_ns "$server") $(wakeups "$server")" \
        "$(cpu_ns $explorers) $(wakeups $explorers) $(cpu_ns "$xserver") $(wakeups "$xserver")"
}
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

start_floor() {
    local folder='Program Files'
    [[ $BENCH_BITS == 32 ]] && folder='Program Files (x86)'
    local dir="$WINEPREFIX/drive_c/$folder/Tavorin floor"
    mkdir -p "$dir"
    cp "$BENCH_FLOOR" "$dir/tavorin-floor.exe"
    local args=()
    [[ $BENCH_CASE == described ]] && args=(described)
    [[ $BENCH_CASE == controls ]] && args=(controls)
    [[ $BENCH_CASE == floorspot ]] && args=(tray)
    step "start C:\\$folder\\Tavorin floor\\tavorin-floor.exe ${args[*]}"
    (cd "$dir" && exec wine explorer /desktop=tavorin,1024x768 "C:\\$folder\\Tavorin floor\\tavorin-floor.exe" \
        "${args[@]}" >>"$RESULTS/app.log" 2>&1 </dev/null &)
    drv wait 30000 window 'Tavorin floor' visible + move 1000 60
}

start_tavorin() {
    case $BENCH_CASE in
        off) seed disabled/disabled=1 ;;
        focus) seed disabled/disabled=0 ;;
        # The delay of the box in force from the start (250, stored), and wrap on.
        latency) seed disabled/disabled=0 Delay/Interval=250 startup/mousewrap=1 ;;
        wrap) seed disabled/disabled=1 startup/mousewrap=1 ;;
        park) seed disabled/disabled=1 startup/idel=1 ;;
        # All on with the pointer at rest but not parked: a delay no window reaches.
        all) seed disabled/disabled=0 startup/mousewrap=1 startup/idel=1 startup/ideldelay=100000 ;;
        # All on, parked before the window opens (a delay of 1 s).
        parked) seed disabled/disabled=0 startup/mousewrap=1 startup/idel=1 startup/ideldelay=1 ;;
        locked) seed disabled/disabled=0 startup/mousewrap=1 startup/idel=1 ;;
        forgiving) seed disabled/disabled=0 startup/mousewrap=1 startup/idel=1 startup/ideldelay=100000 \
            options/WrapCorner=40 options/WrapPush=100 options/WrapSkipTaskbar=1 options/ParkOnPointerMonitor=1 ;;
        pushwait) seed disabled/disabled=1 startup/mousewrap=1 options/WrapPush=100 ;;
        *) echo "unknown case $BENCH_CASE"; return 1 ;;
    esac
    start_app $BENCH_BITS
    local focus='Auto Focusing is Disabled' wrap='Mouse Wrap is Off' park=0
    [[ $BENCH_CASE =~ ^(focus|all|forgiving|parked|locked|latency)$ ]] && focus='Auto Focusing is Enabled'
    [[ $BENCH_CASE =~ ^(wrap|all|forgiving|pushwait|parked|locked|latency)$ ]] && wrap='Mouse Wrap is On'
    [[ $BENCH_CASE =~ ^(park|all|forgiving|parked|locked)$ ]] && park=1
    drv wait 15000 window @main visible + wait 5000 text LabelFocus "$focus" + wait 2000 text LabelWrap "$wrap" \
        + wait 2000 check Check2 $park
    # Wine has no lock screen: the system's word for one, as Windows posts it.
    if [[ $BENCH_CASE == locked ]]; then drv session lock; fi
    # Pressed against the right edge: the program listens to the mouse there.
    if [[ $BENCH_CASE == pushwait ]]; then drv move 1023 384 + hold 500 cursor 1023,384; fi
}

# Pointer moves between two windows at random moments (so at any phase of the
# focus timer), each timed from the moment Wine sees the pointer on the new
# window to the moment that window is the foreground: into <name>_ms.txt.
latency_series() {
    local name=$1 i=0 batch=() out=$RESULTS/$1.txt
    : >"$out"
    while ((i < BENCH_MOVES)); do
        local target='Window B' x=510
        ((i % 2)) && target='Window A' x=170
        batch+=(+ sleep $((RANDOM % 1000)) + move $x 590 + wait 3000 fg "$target")
        i=$((i + 1))
        # One driver run stays well inside its 60 s limit.
        if ((i % 10 == 0 || i == BENCH_MOVES)); then
            drv "${batch[@]:1}" | tee -a "$out"
            batch=()
        fi
    done
    # took= of a move is the time until Wine saw the pointer there; after= of
    # the wait counts from the start of that move.
    awk '/^OK move / { sub(/.*took=/, ""); took = $0 + 0 }
         /^OK wait .* fg / { sub(/.*after=/, ""); print ($0 + 0) - took }' "$out" >"$RESULTS/${name}_ms.txt"
    [[ $(wc -l <"$RESULTS/${name}_ms.txt") == "$BENCH_MOVES" ]] || { echo "not every move of $name was timed"; false; }
}

# The pointer put on the left and the right edge in turn, at random moments:
# from the moment Wine sees it there to the moment it stands at the landing.
landing_series() {
    local i=0 batch=() out=$RESULTS/landing.txt
    : >"$out"
    drv move 500 300 + wait 2000 cursor 500,300
    while ((i < BENCH_MOVES)); do
        if ((i % 2)); then
            batch+=(+ sleep $((RANDOM % 1000)) + move 1023 300 + wait 2000 cursor 1,300)
        else
            batch+=(+ sleep $((RANDOM % 1000)) + move 0 300 + wait 2000 cursor 1022,300)
        fi
        i=$((i + 1))
        if ((i % 10 == 0 || i == BENCH_MOVES)); then
            drv "${batch[@]:1}" | tee -a "$out"
            batch=()
        fi
    done
    awk '/^OK move / { sub(/.*took=/, ""); took = $0 + 0 }
         /^OK wait .* cursor / { sub(/.*after=/, ""); print ($0 + 0) - took }' "$out" >"$RESULTS/landing_ms.txt"
    [[ $(wc -l <"$RESULTS/landing_ms.txt") == "$BENCH_MOVES" ]] || { echo "not every landing was timed"; false; }
}

# Start-up to a visible window, timed by the driver that starts the program:
# the floor, this exe and, when given (BENCH_PREVIOUS), the previous release,
# in turn, five times each; each closed before the next starts.
startup_times() {
    local folder='Program Files' exe=$TAV_EXE
    [[ $BENCH_BITS == 32 ]] && folder='Program Files (x86)' exe=$TAV_EXE32
    local base="$WINEPREFIX/drive_c/$folder" win="C:\\$folder" out=$RESULTS/startup.txt kinds=(floor tavorin)
    mkdir -p "$base/Tavorin floor" "$base/Tavorin" "$base/Tavorin previous"
    cp "$BENCH_FLOOR" "$base/Tavorin floor/tavorin-floor.exe"
    cp "$exe" "$base/Tavorin/tavorin.exe"
    if [[ -n ${BENCH_PREVIOUS:-} && -f $BENCH_PREVIOUS ]]; then
        cp "$BENCH_PREVIOUS" "$base/Tavorin previous/tavorin.exe"
        kinds+=(previous)
    fi
    : >"$out"
    local r kind line path title
    for r in 1 2 3 4 5; do
        for kind in "${kinds[@]}"; do
            case $kind in
                floor) path="$win\\Tavorin floor\\tavorin-floor.exe" title='Tavorin floor' ;;
                tavorin) path="$win\\Tavorin\\tavorin.exe" title=@main ;;
                previous) path="$win\\Tavorin previous\\tavorin.exe" title=@main ;;
            esac
            # Captured for its figure, so a failed start is shown before the
            # case stops: the driver's own words say why.
            line=$(drv launch-timed "$path" "$title") || { echo "$line"; false; }
            echo "$line"
            [[ $line =~ shown_after=([0-9]+)ms ]] && echo "$kind ${BASH_REMATCH[1]}" >>"$out"
        done
    done
    [[ $(wc -l <"$out") == $((5 * ${#kinds[@]})) ]] || { echo "not every start was timed"; false; }
}

# With the stored delay (250 ms), then with 50 typed into the box; then wrap.
latency_moves() {
    open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'
    drv move 170 590 + wait 5000 fg 'Window A'
    RANDOM=14
    latency_series latency
    drv type Text1 50 Text7777 + wait 2000 reg Delay Interval 50
    drv move 170 590 + wait 5000 fg 'Window A'
    latency_series latency50
    landing_series
    drv hold 300 --ping 500 nomsgbox + close + wait 5000 proc tavorin.exe gone
}

floor=0
[[ $BENCH_CASE == floor || $BENCH_CASE == described || $BENCH_CASE == controls || $BENCH_CASE == floorspot ]] &&
    floor=1
if [[ $BENCH_CASE == latency ]]; then
    seed disabled/disabled=0 Delay/Interval=250 startup/mousewrap=1
    startup_times
    cp "$RESULTS/startup.txt" "$BENCH_SYNC/startup.$BENCH_NAME"
fi
if ((floor)); then start_floor; else start_tavorin; fi
# The floor with a tray icon and the pointer resting where the parked case
# has it, on that icon (Wine's taskbar puts a single icon in its corner): what
# a pointer at rest on a program's icon costs the desktop by itself.
[[ $BENCH_CASE == floorspot ]] && drv move 1023 767
if [[ $BENCH_CASE == latency ]]; then
    latency_moves
    cp "$RESULTS/latency_ms.txt" "$BENCH_SYNC/latency.$BENCH_NAME"
    cp "$RESULTS/latency50_ms.txt" "$BENCH_SYNC/latency50.$BENCH_NAME"
    cp "$RESULTS/landing_ms.txt" "$BENCH_SYNC/landing.$BENCH_NAME"
    exit 0
fi

# Past the start-up, the first paints and, with parking on, the first park
# (5 s without movement); then wait for the other cases of the round.
sleep 7
exe='tavorin.exe'
((floor)) && exe='tavorin-floor*'
pid=$(wine_pid "$exe")
server=$(wine_pid 'wineserver*')
explorers=$(wine_pids 'explorer.exe')
xserver=$(xserver_pid)
# The parked case starts its window with the pointer on the park spot.
spot=1023,767
[[ $BENCH_CASE == parked || $BENCH_CASE == floorspot ]] && drv wait 3000 cursor $spot
: >"$BENCH_SYNC/ready.$BENCH_NAME"
for _ in $(seq 1 1800); do
    [[ -f $BENCH_SYNC/go ]] && break
    sleep 0.1
done
[[ -f $BENCH_SYNC/go ]] || { echo "the round never started"; false; }
read -r t0 ns0 vcs0 sns0 svcs0 ens0 evcs0 xns0 xvcs0 < <(sample)
sleep "$BENCH_SECONDS"
read -r t1 ns1 vcs1 sns1 svcs1 ens1 evcs1 xns1 xvcs1 < <(sample)
# Still on the spot at the end: a pointer the program moved away (or that
# was put back elsewhere) would have made the figures of another state.
[[ $BENCH_CASE == parked || $BENCH_CASE == floorspot ]] && drv wait 100 cursor $spot
# A process that has ended has no memory left to report: then it did not rest.
hwm=$(status_kb "$pid" VmHWM)
anon=$(status_kb "$pid" RssAnon)
[[ -n $hwm ]] || { echo "$exe ended during the window"; false; }
figures="window_ms=$(((t1 - t0) / 1000000)) cpu_us=$(((ns1 - ns0) / 1000)) wake=$((vcs1 - vcs0))"
figures+=" server_us=$(((sns1 - sns0) / 1000)) server_wake=$((svcs1 - svcs0)) hwm_kb=$hwm anon_kb=$anon"
figures+=" explorer_us=$(((ens1 - ens0) / 1000)) explorer_wake=$((evcs1 - evcs0))"
figures+=" x_us=$(((xns1 - xns0) / 1000)) x_wake=$((xvcs1 - xvcs0))"
echo "$figures"
# The figures count only if the program was still alive and well at the end.
if ((floor)); then
    drv wait 2000 window 'Tavorin floor' visible
else
    drv hold 300 --ping 500 nomsgbox + close + wait 5000 proc tavorin.exe gone
fi
echo "$figures" >"$BENCH_SYNC/figures.$BENCH_NAME"
