# desk: two monitors
# The desk of two monitors of different sizes that the scenarios of several
# monitors run on: what every program reads of it, the pointer on both sides
# of the seam and below the smaller monitor's reach, and the keyboard
# following the pointer from a window on one monitor to a window on the other.
step "two monitors: 1280x1024 the primary, 1024x768 to its right, tops in line"
drv wait 2000 monitors '0,0,1280,1024* 1280,0,2304,768' + wait 100 screen 1280x1024
drv move 1279 500 + wait 500 cursor 1279,500 + move 1280 500 + wait 500 cursor 1280,500 \
  + move 2303 767 + wait 500 cursor 2303,767 + move 10 1023 + wait 500 cursor 10,1023

start_shown
open_windows 'Window A@40,600,300,220' 'Window B@1500,300,300,220'
step "following across the seam, both ways"
drv move 190 710 + wait 1500 fg 'Window A' + move 1650 410 + wait 1500 fg 'Window B' \
  + move 190 710 + wait 1500 fg 'Window A'
