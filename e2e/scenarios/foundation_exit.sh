# Exit ends the process at once, from the button and, while hidden, from the menu.
start_shown
step "the Exit button ends the process"
drv click Command2 + wait 5000 proc tavorin.exe gone + wait 1000 window @main absent

step "again: minimized to the tray, File > Exit ends it too"
start_shown
drv click Command4 + wait 2000 window @main hidden + menu Exit + wait 5000 proc tavorin.exe gone
