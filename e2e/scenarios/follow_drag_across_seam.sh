# desk: two monitors
# A window dragged by its title bar over the seam, with wrap on and
# FollowAcrossMonitorsOnly: the pointer crosses the seam with the window and
# is not wrapped, and from the drop on the window counts as on the monitor it
# now lies on.
seed startup/mousewrap=1 options/FollowAcrossMonitorsOnly=1
start_shown
open_windows 'Window A@40,600,300,220' 'Window B@800,300,300,220' 'Window C@1500,600,300,150'
drv wait 1000 text LabelWrap 'Mouse Wrap is On' + activate 'Window B' + wait 1000 fg 'Window B' \
  + wait 100 on-monitor 'Window B' 0,0,1280,1024

step "B dragged by its title bar from the primary over the seam onto the smaller monitor"
drv drag 950 310 1850 310 1500
drv hold 600 cursor 1850,310 + wait 1000 on-monitor 'Window B' 1280,0,2304,768 + wait 100 fg 'Window B'

step "onto C, on B's monitor now: B keeps the keyboard; onto A on the primary: followed"
drv move 1650 700 + hold 1200 fg 'Window B'
drv move 190 710 + wait 1500 fg 'Window A'
step "back onto B on the other monitor: followed"
drv move 1850 420 + wait 1500 fg 'Window B'
