# Minimize leaves only the tray icon; a button press on the icon brings the
# window back (left: shown; right: hidden and shown again, so shown).
start_shown

step "the Minimize button hides the window"
drv click Command4 + wait 2000 window @main hidden + hold 500 window @main hidden

step "left button on the tray icon shows it"
drv clickat $TRAY_X $TRAY_Y + wait 3000 window @main visible

step "the File menu's Minimize hides it; the right button on the icon shows it"
drv menu Minimize + wait 2000 window @main hidden
drv rclickat $TRAY_X $TRAY_Y + wait 3000 window @main visible + hold 500 window @main visible

step "minimizing changes no setting"
drv wait 1000 reg startup minimize '<absent>'
