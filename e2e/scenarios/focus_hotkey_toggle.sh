# Ctrl+Shift+F, pressed while another application has the keyboard, switches
# focusing off and on: caption, lamp colour and the stored switch follow.
start_shown
open_windows 'Window A@20,480,300,220'
drv move 170 590 + wait 1500 fg 'Window A'

step "off: caption, red lamp, stored 1"
drv keys ctrl+shift+f + wait 1000 text LabelFocus 'Auto Focusing is Disabled' + wait 1000 pixel ShapeFocus 255,0,0 \
  + wait 1000 reg disabled disabled 1

step "while off, the pointer on the program's window does not activate it"
drv move 300 200 + hold 800 fg 'Window A'

step "on again: caption, green lamp, stored 0, and the focus follows at once"
drv keys ctrl+shift+f + wait 1000 text LabelFocus 'Auto Focusing is Enabled' + wait 1000 pixel ShapeFocus 0,255,0 \
  + wait 1000 reg disabled disabled 0 + wait 1000 fg @main

step "other modifier states do nothing: Ctrl+F, Shift+F, Ctrl+Alt+Shift+F"
drv keys ctrl+f + keys shift+f + keys ctrl+alt+shift+f + hold 600 text LabelFocus 'Auto Focusing is Enabled'
