# Mouse follows focus switched on (stored before start-up) on Wine's one
# monitor: the foreground and input watch is up and harmless. Following works
# as ever, and a window taken by the keyboard on the same monitor leaves the
# pointer where the user put it (several monitors are the unit tests' part).
seed options/MouseFollowsFocus=1
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'

step "following works with the watch on"
drv move 170 590 + wait 1500 fg 'Window A' + move 510 590 + wait 1000 fg 'Window B' + move 170 590 + wait 1000 fg 'Window A'

step "a key, then another window takes the foreground: the pointer stays"
drv keys tab + activate 'Window B' + wait 1000 fg 'Window B' + hold 800 cursor 170,590
