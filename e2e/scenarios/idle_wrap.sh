# Parking meets wrap: the park spot lies on the right edge, so the wrap tick
# moves the parked pointer to the left side, and the next parking tick takes
# that for a movement and puts the pointer back where it rested.
# The spot 200 pixels above the bottom is used: the bottom-right pixel lies on
# Wine's taskbar, and a warp that starts over another window makes Wine's
# desktop replay the pointer's old position, which can bend the program's
# two-step move (x, then y) there; that would be Wine's doing, not the program's.
start_shown
drv type Text2 1 Text7777

step "wrap on, parking on with Taskbar Auto Hiden: the park spot is (1023,568)"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On' + click Check5 + wait 1000 check Check5 1
drv click Check2 + wait 1000 check Check2 1

# The wrapped position lasts at most one tick (the next parking tick restores
# it), often less than the driver's polling period, so the proof is the
# restore itself: nothing but the wrap moves a parked pointer here.
step "at rest: parked, wrapped, restored to where it rested"
drv move 800 300 + wait 2500 --min 1000 --seen 1023,568 cursor 800,300
