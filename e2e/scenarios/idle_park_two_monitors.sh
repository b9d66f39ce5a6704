# desk: two monitors
# ParkOnPointerMonitor on two monitors: a pointer resting on the smaller
# monitor is parked at that monitor's bottom-right pixel (or 200 pixels
# higher with Taskbar Auto Hiden), one resting on the primary at the primary's;
# each comes back to where it rested on the next movement. (The pointer rests
# beside the main window, which stands at the top-left here: see e2e/README.md.)
seed startup/idel=1 options/ParkOnPointerMonitor=1
start_shown

# From the delay of 1 s on, one run of the driver: a pointer resting between
# two runs would be parked from there (see e2e/README.md).
step "at rest on the smaller monitor: parked at its bottom-right pixel, and back"
step "at rest on the primary: parked at the primary's, and back"
step "Taskbar Auto Hiden on: 200 pixels above the smaller monitor's bottom, and back"
drv type Text2 1 Text7777 \
  + move 1800 300 + wait 1800 --min 1000 cursor 2303,767 \
  + move 1700 200 + wait 400 cursor 1800,300 \
  + move 900 600 + wait 1800 --min 1000 cursor 1279,1023 \
  + move 1000 500 + wait 400 cursor 900,600 \
  + click Check5 + wait 1000 check Check5 1 \
  + move 1820 320 + wait 1800 --min 1000 cursor 2303,568 \
  + move 1700 200 + wait 400 cursor 1820,320
