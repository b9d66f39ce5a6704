# The suspend key (Ctrl, stored before start-up): held alone, a move onto
# another window is not followed; let go, that window is followed without
# another move. Held with Shift it is a shortcut being typed, not a pause.
seed options/SuspendKey=Ctrl
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'

step "onto A: followed"
drv move 170 590 + wait 1500 fg 'Window A'

step "Ctrl held: the move onto B waits; let go, B is followed where the pointer rests"
drv keydown ctrl + move 510 590 + hold 1000 fg 'Window A' + keyup ctrl + wait 1000 fg 'Window B'

step "Ctrl with Shift held: followed at once"
drv keydown ctrl + keydown shift + move 170 590 + wait 1000 fg 'Window A' + keyup shift + keyup ctrl
