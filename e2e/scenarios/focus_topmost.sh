# Ctrl+Shift+T keeps the window under the pointer on top; Ctrl+Shift+R takes
# that away and sends it behind every other window.
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'
drv move 170 590 + wait 1500 fg 'Window A' + wait 1000 topmost 'Window A' 0

step "T: A stays on top, B is untouched"
drv keys ctrl+shift+t + wait 1000 topmost 'Window A' 1 + hold 300 topmost 'Window B' 0

step "R: A no longer on top and at the bottom of the z-order"
drv keys ctrl+shift+r + wait 1000 topmost 'Window A' 0 + wait 1000 above 'Window B' 'Window A' \
  + wait 1000 above @main 'Window A'
