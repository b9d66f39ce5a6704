# A message box of ours up while a focus tick waits out a long calibrated
# delay: the wait serves the box's keys as the box's own loop would, so Enter
# closes it at once instead of being lost.
start_shown
open_windows 'Window A@20,480,300,220'
drv type Text1 3000 Text2 + wait 1000 reg Delay Interval 3000 + wait 1000 text Text1 3000
# The tick that saw the pointer reach Text2 is itself waiting out the new delay.
drv sleep 3500

step "the About box up, then the pointer onto A: a tick starts its 3 s wait"
drv menu About + wait 3000 fg @msgbox + sleep 500 + move 170 590 + sleep 700

step "Enter during the wait closes the box"
drv keys enter + wait 1000 nomsgbox
