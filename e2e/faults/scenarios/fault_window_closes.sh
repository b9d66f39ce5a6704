# The window the pointer went onto closes while the calibrated delay (1000 ms)
# still runs: the program lives on, shows no box, activates nothing, and the
# next move activates another window as usual. Once by DestroyWindow with its
# process still alive, once by its process ending.
# shellcheck source=e2e/faults/faults_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../faults_lib.sh"

start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'
step "calibrate 1000 ms"
drv type Text1 1000 Text2 + wait 1000 reg Delay Interval 1000
# The tick that saw the pointer reach Text2 is itself waiting out the new delay.
drv sleep 1500
drv move 170 590 + wait 1500 --min 900 fg 'Window A'

# Each round ends on the other window, which the next round leaves in front.
declare -A centre_x=(['Window A']=170 ['Window B']=510)
front='Window A' round=0
for how in destroy exit; do
    round=$((round + 1))
    # Over the empty desktop, so that the pointer is then over no titled window.
    step "round $round: a window that goes ($how) 300 ms after the pointer comes onto it"
    drv sleep 1200
    doomed_window "doomed_$how" 'Doomed' 700,60,300,220 300 "$how"
    drv move 850 170 + hold 2500 --ping 200 nomsgbox + wait 100 fg "$front" + wait 100 proc tavorin.exe running
    doomed_result "doomed_$how" never

    step "round $round: the next move activates a window after the full delay"
    next='Window B'
    [[ $front == 'Window B' ]] && next='Window A'
    drv move "${centre_x[$next]}" 590 + wait 1500 --min 900 --ping 200 fg "$next" + hold 300 nomsgbox
    front=$next
done
# The control: the same window, left for 1500 ms, is activated after the delay;
# so in the rounds above the program had seen it and was waiting when it went.
step "a window that stays 1500 ms is activated after about 1000 ms"
drv sleep 1200
doomed_window doomed_stays 'Doomed' 700,60,300,220 1500 destroy
drv move 850 170 + hold 2500 --ping 200 nomsgbox
doomed_result doomed_stays 900
no_crash_reported
