# desk: two monitors
# Mouse follows focus on a desk of two monitors: a window on the other monitor
# that the keyboard brings forward gets the pointer (at its middle, then
# where the pointer last was on a monitor); one that comes forward with no key
# just before, or with a click after the key, leaves it where it is. (After a
# close Wine reports no change of the window in front at all: unit tests.)
seed options/MouseFollowsFocus=1
start_shown
open_windows 'Window A@40,600,300,220' 'Window B@1500,300,300,220'

step "a key in A, then B on the other monitor comes forward: the pointer goes to B's middle"
drv move 190 710 + wait 1500 fg 'Window A' + sleep 300 + keys tab + activate 'Window B' + wait 1500 fg 'Window B' \
  + wait 1500 cursor 1650,410

step "a key in B, then A: the pointer goes back to where it was on the primary monitor"
drv sleep 300 + keys tab + activate 'Window A' + wait 1500 fg 'Window A' + wait 1500 cursor 190,710

step "no key for two seconds, then B comes forward: the pointer stays"
drv sleep 2000 + activate 'Window B' + wait 1500 fg 'Window B' + hold 1000 cursor 190,710

step "a key, then a click, then B comes forward: the pointer stays"
drv sleep 300 + keys tab + clickat 190 710 + wait 1500 fg 'Window A' + activate 'Window B' + wait 1500 fg 'Window B' \
  + hold 1000 cursor 190,710
