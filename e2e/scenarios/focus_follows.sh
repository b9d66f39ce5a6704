# The focus follows the pointer onto other applications' windows: within one
# 250 ms tick plus the default delay of 250 ms (and Wine's asynchronous
# foreground change); not onto a window without a title; an owned window takes the
# keyboard itself, and its owner takes it back.
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220' '@700,480,300,150' \
  'Owner@700,20,300,200' 'Owned Dialog@700,250,300,180^Owner'

step "onto A, then from A onto B and back"
drv move 170 590 + wait 1500 fg 'Window A'
drv move 510 590 + wait 800 fg 'Window B' + move 170 590 + wait 800 fg 'Window A'

step "a window with a blank title is not activated"
drv move 850 550 + hold 800 fg 'Window A'

step "the pointer over an owned dialog activates the dialog, and back on its owner the owner"
drv move 850 340 + wait 800 fg 'Owned Dialog' + hold 600 fg 'Owned Dialog'
drv move 850 100 + wait 800 fg 'Owner' + hold 600 fg 'Owner'

step "the program's own window is followed like any other"
drv move 300 200 + wait 800 fg @main
