# Parking and wrap on, the pointer parked: for 30 s it reads the park spot and
# not one pointer move reaches the window under the spot. That window is ours
# (the driver's watch window, topmost over the taskbar's corner), so the moves
# it is sent are counted; the park's own arrival is one of them, which shows
# that the program's moves are seen there.
start_shown
drv type Text2 1 Text7777
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'
drv wait 1000 check Check10 1 + wait 1000 check Check12 1

step "a watch window of ours under the park spot (1023,767)"
# Now and then Wine's loader does not start a program at all (it says so
# through start.exe): then it is started again.
for attempt in 1 2 3; do
    log=$(mktemp "$RESULTS/watch.XXXXXX")
    echo "> watch (attempt $attempt)"
    wine "$TAV_DRIVER" watch 'Park watch@984,728,40,40' >"$log" 2>>"$WINE_LOG" </dev/null &
    for _ in $(seq 1 300); do grep -q '^\(READY\|FAIL\|ShellExecuteEx failed\)' "$log" && break; sleep 0.05; done
    cat "$log"
    grep -q '^ShellExecuteEx failed' "$log" || break
done
grep -q '^READY' "$log" || { echo "the watch window did not come up"; false; }
drv wait 2000 topmost 'Park watch' 1

step "at rest on the bare desktop: parked at (1023,767), its arrival seen by the watch window"
# Parking is switched on in the same run of the driver as the rest: a pointer
# resting on the check box while the watch window starts would be parked from
# there, and every restore would go there (see e2e/README.md).
drv click Check2 + wait 1000 check Check2 1 + move 800 300 + sleep 200 + mousemoves-reset 'Park watch' + wait 2500 --min 800 cursor 1023,767 \
    + wait 1000 mousemoves 'Park watch' 1+ + sleep 300

step "parked for 30 s: the pointer reads the spot throughout, and the window under it is sent no move"
drv mousemoves-reset 'Park watch' + hold 30000 cursor 1023,767 \
    + wait 100 mousemoves 'Park watch' 0

step "the user moves: the pointer goes back where it rested"
drv move 700 200 + wait 400 cursor 800,300 + hold 300 nomsgbox
