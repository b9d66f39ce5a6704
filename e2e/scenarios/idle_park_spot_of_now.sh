# The park move goes to the corner of the screen of now: the program keeps
# the screen's size between ticks and must forget it when the display
# changes. With the taskbar option the spot is 200 pixels above the bottom,
# so a stale 1024x768 would show as (799,568) even though the platform keeps
# the pointer on the smaller screen.
start_shown
drv type Text2 1 Text7777
drv click Check5 + wait 1000 check Check5 1
step "1024x768 to 800x600: the park move lands at (799,400)"
drv display 800 600 + wait 1000 screen 800x600 + sleep 1200
# Parking on in the same run of the driver as the rest: a pointer resting on
# the check box between two runs would be parked from there (see e2e/README.md).
drv click Check2 + wait 1000 check Check2 1 + move 700 300 + wait 2500 --min 1000 cursor 799,400
drv display 1024 768 + wait 1000 screen 1024x768
