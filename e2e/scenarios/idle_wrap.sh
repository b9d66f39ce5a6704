# Parking meets wrap: the park spot lies on the right edge, but a parked
# pointer is the program's, not the user's, so wrap leaves it there; it
# stays parked until the user moves, and then goes back where it rested.
# The spot 200 pixels above the bottom is used: the bottom-right pixel lies on
# Wine's taskbar, and a warp that starts over another window makes Wine's
# desktop replay the pointer's old position, which can bend the program's
# two-step move (x, then y) there; that would be Wine's doing, not the program's.
start_shown
drv type Text2 1 Text7777

step "wrap on, parking on with Taskbar Auto Hiden: the park spot is (1023,568)"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On' + click Check5 + wait 1000 check Check5 1

# Right after the click Wine may put the pointer back where it clicked (over
# the main window, where a park warp would be bent too): the second move,
# once that has passed, is the one the rest counts from. Parking on and every
# step after it in one run of the driver: a pointer resting between two runs
# would be parked from there (see e2e/README.md).
step "at rest: parked, and it stays parked for seconds"
step "the next movement puts it back where it rested"
step "a pointer the user pushes onto the right edge still wraps"
drv click Check2 + wait 1000 check Check2 1 \
  + move 780 300 + wait 400 cursor 780,300 + sleep 400 + move 800 300 + wait 2500 --min 1000 cursor 1023,568 \
  + hold 3000 cursor 1023,568 \
  + move 700 200 + wait 400 cursor 800,300 \
  + move 1023 300 + wait 400 cursor 1,300
