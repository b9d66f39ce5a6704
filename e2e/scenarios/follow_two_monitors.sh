# desk: two monitors
# FollowAcrossMonitorsOnly on two monitors: the keyboard follows the pointer
# onto a window of the other monitor, never onto another window of the
# monitor that the window in front is on.
seed options/FollowAcrossMonitorsOnly=1
start_shown
open_windows 'Window A@40,600,300,220' 'Window B@500,600,300,220' 'Window C@1500,300,300,220'
drv activate 'Window A' + wait 1000 fg 'Window A'

step "onto B beside A on the primary: A keeps the keyboard"
drv move 650 710 + hold 1200 fg 'Window A'
step "onto C on the other monitor: followed"
drv move 1650 410 + wait 1500 fg 'Window C'
step "back onto B, across again: followed; then onto A beside it: B keeps it"
drv move 650 710 + wait 1500 fg 'Window B'
drv move 190 710 + hold 1200 fg 'Window B'
