# desk: two monitors
# Without ParkOnPointerMonitor the park spot is the primary monitor's
# bottom-right pixel wherever the pointer rests, on the other monitor too.
seed startup/idel=1
start_shown

step "at rest on the smaller monitor: parked at the primary's corner, and back"
drv type Text2 1 Text7777 + move 1800 300 + wait 1800 --min 1000 cursor 1279,1023 \
  + move 1700 200 + wait 400 cursor 1800,300
