# Stored minimize "1": the program starts with only its tray icon; pressing
# the icon for real brings the window.
seed startup/minimize=1
start_app

step "no window on the screen, however long we look"
drv hold 1500 window @main hidden + wait 1000 reg startup minimize 1 + wait 1000 reg disabled disabled 0

step "left button on the tray icon shows the window"
drv clickat $TRAY_X $TRAY_Y + wait 3000 window @main visible + wait 1000 text LabelFocus 'Auto Focusing is Enabled'
drv hold 500 window @main visible + wait 1000 check Check1 1
