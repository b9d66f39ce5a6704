# The plain park spot (1023,767) lies on the right edge and on the bottom edge:
# with either edge's wrap on, the parked pointer stays at the spot until the
# user moves. (The spot 200 pixels higher is idle_wrap.sh.)
start_shown
drv type Text2 1 Text7777
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'

# Parking on and every step after it in one run of the driver: a pointer
# resting between two runs would be parked from there (see e2e/README.md).
step "only the right edge of the two: parked at (1023,767) and it stays, and back"
step "only the bottom edge of the two: the same"
drv click Check2 + wait 1000 check Check2 1 \
  + click Check12 + wait 1000 check Check12 0 + wait 1000 check Check10 1 \
  + move 800 300 + wait 2500 --min 1000 cursor 1023,767 + hold 2000 cursor 1023,767 \
  + move 700 200 + wait 400 cursor 800,300 \
  + click Check10 + wait 1000 check Check10 0 + click Check12 + wait 1000 check Check12 1 \
  + move 800 300 + wait 2500 --min 1000 cursor 1023,767 + hold 2000 cursor 1023,767 \
  + move 700 200 + wait 400 cursor 800,300
