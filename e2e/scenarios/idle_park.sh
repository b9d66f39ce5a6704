# Idle parking with a delay of 1 s: the pointer at rest goes to the park spot
# on the 11th resting tick (about 1.1 s) and comes back on the next movement.
# From the moment parking is on, every step is in one run of the driver: a
# pointer resting between two runs would be parked there (see e2e/README.md).
start_shown
drv type Text2 1 Text7777

step "Auto Hide Mouse When Idel on: stored 1; at rest: parked at the bottom-right pixel after about 1.1 s;" \
  "the next movement puts it back where it was"
step "then Taskbar Auto Hiden: stored 1, and the park spot is 200 pixels above the bottom;" \
  "then switched off: the pointer stays where it rests"
drv click Check2 + wait 1000 check Check2 1 + wait 1000 reg startup idel 1 \
  + move 800 300 + wait 1800 --min 1000 cursor 1023,767 \
  + move 700 200 + wait 400 cursor 800,300 \
  + click Check5 + wait 1000 check Check5 1 + wait 1000 reg startup idelautohide 1 \
  + move 800 300 + wait 1800 --min 1000 cursor 1023,568 \
  + move 700 200 + wait 400 cursor 800,300 \
  + click Check2 + wait 1000 reg startup idel 0 + move 800 300 + hold 2000 cursor 800,300
