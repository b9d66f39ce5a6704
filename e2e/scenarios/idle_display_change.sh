# Parking after a display change: the park spot is the bottom-right corner of
# the screen of now (or 200 pixels above it), and the parked pointer stays
# there until the user moves, then goes back where it rested. The pointer
# rests right of the main window: a warp of the program that starts over a
# window is bent by Wine (see the README). Around a display change Wine may
# later put the pointer back where its last warp before the change left it,
# so the pointer goes to its resting spot before each change, parking is off
# while the screen changes, and the switches are pressed without moving it.
# Parking is switched on in the same run of the driver as the rest that it is
# about, and off again in the run that ends the park: a pointer resting between
# two runs would be parked from there (see e2e/README.md).
start_shown
drv type Text2 1 Text7777

step "1024x768 to 800x600: parked at (799,599) and it stays"
drv move 700 300
drv display 800 600 + wait 1000 screen 800x600 + sleep 1200
drv move 650 250 + sleep 300
drv press Check2 + wait 1000 check Check2 1 + move 700 300 + wait 1800 --min 1000 cursor 799,599 \
  + hold 1500 cursor 799,599
step "the next movement puts it back; parking off before it rests there again"
drv move 720 200 + wait 400 cursor 700,300 + press Check5 + wait 1000 check Check5 1 \
  + press Check2 + wait 1000 check Check2 0

step "Taskbar Auto Hiden at 800x600, then back to 1024x768: parked at (1023,568)"
drv move 800 300
drv display 1024 768 + wait 1000 screen 1024x768 + sleep 1200
drv move 750 250 + sleep 300
drv press Check2 + wait 1000 check Check2 1 + move 800 300 + wait 1800 --min 1000 cursor 1023,568 + hold 1500 cursor 1023,568
drv move 700 200 + wait 400 cursor 800,300
