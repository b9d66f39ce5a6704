# The program's own About box is modal: while it is up the main window is
# disabled. The pointer resting on the box, or coming back onto it from
# another window, leaves the box in front, so Enter closes it.
start_shown
open_windows 'Window A@20,480,300,220'

step "the box comes up under the resting pointer and stays in front"
drv move 500 400 + wait 1500 fg @main
drv menu About + wait 3000 msgbox~ '^Tavorin 2\.1\r\n' + wait 1000 fg @msgbox + hold 1500 fg @msgbox

step "from A back onto the box: the box, not the disabled main window"
drv move 170 590 + wait 1500 fg 'Window A'
drv move 500 400 + wait 900 fg @msgbox + hold 1000 fg @msgbox

step "Enter closes it, and the main window is followed again"
drv keys enter + wait 1000 nomsgbox + wait 1000 window @main visible
drv move 170 590 + wait 900 fg 'Window A' + move 500 400 + wait 900 fg @main
