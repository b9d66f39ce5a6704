# ParkOnPointerMonitor stored as 1, with Wine's one monitor: the pointer is
# parked exactly where it is parked without the option, plain and with the
# taskbar option, and comes back on the next movement.
seed startup/idel=1 options/ParkOnPointerMonitor=1
start_shown

# Parking is on from the start: from the delay of 1 s on, every step is in one
# run of the driver, since a pointer resting between two runs would be parked
# there (see e2e/README.md). The second rest starts away from the spot the
# restore put the pointer on: after the click Wine may put the pointer back
# there by itself, which would start the count before the move.
step "at rest: parked at the bottom-right pixel, as without the option, and back"
step "Taskbar Auto Hiden on: 200 pixels above the bottom, as without the option, and back"
drv type Text2 1 Text7777 \
  + move 800 300 + wait 1800 --min 1000 cursor 1023,767 \
  + move 700 200 + wait 400 cursor 800,300 \
  + click Check5 + wait 1000 check Check5 1 \
  + move 820 320 + wait 1800 --min 1000 cursor 1023,568 \
  + move 700 200 + wait 400 cursor 820,320
