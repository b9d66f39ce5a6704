# A calibrated delay of 1000 ms: the activation comes about a second after the
# pointer reaches the window, and the program answers at once meanwhile.
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'

step "type 1000 into the calibration box and leave it"
drv type Text1 1000 Text2 + wait 1000 reg Delay Interval 1000 + wait 1000 text Text1 1000
# The tick that saw the pointer reach Text2 is itself waiting out the new delay.
drv sleep 1500

step "onto A: not before 900 ms, and the window answers within 100 ms throughout"
drv move 170 590 + wait 1500 --min 900 --ping 100 fg 'Window A'
step "onto B: the same"
drv move 510 590 + wait 1500 --min 900 --ping 100 fg 'Window B'
