# The pointer parked by the program is not the user's: with focusing and
# parking on, the park spot (1023,568) lies over window B, and the user who
# works in A with the pointer resting beside it keeps A while the pointer is
# parked; the restore brings the pointer back and A still has the keyboard.
# The pointer rests on the bare desktop, and the park's first step (1023,720)
# lies there too: a warp of the program that starts over another window is
# bent by Wine (see the README), which would hide the fault or fake one here.
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@700,480,324,200'
drv type Text2 2 Text7777

# Parking on and the next step in one run of the driver: a pointer resting on
# the check box between two runs would be parked from there.
step "parking on; the user works in A, then rests the pointer beside it: A keeps the keyboard"
drv click Check5 + wait 1000 check Check5 1 + click Check2 + wait 1000 check Check2 1 \
  + move 170 590 + wait 1500 fg 'Window A' + move 500 720 + hold 600 fg 'Window A'

step "parked at (1023,568), over B: A keeps the foreground"
drv wait 3500 cursor 1023,568 + hold 2000 fg 'Window A'

# In one run of the driver, short of the delay of 2 s counted from the restore:
# resting on would park it again, and the move onto B would then be undone
# like any move of a parked pointer before the focus delay of 250 ms is over.
# Between two runs of the driver more than a second can pass.
step "the next movement puts the pointer back, A still has the keyboard, and the user's own move onto B is followed"
drv move 450 710 + wait 400 cursor 500,720 + hold 400 fg 'Window A' + move 860 580 + wait 900 fg 'Window B'
