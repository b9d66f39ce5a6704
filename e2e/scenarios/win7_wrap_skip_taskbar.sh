# WrapSkipTaskbar on Windows 7, which knows no ABM_GETAUTOHIDEBAREX: the
# program asks for the primary monitor's auto-hidden bars (ABM_GETAUTOHIDEBAR)
# instead. Wine's taskbar never hides and its shell names no such bar, so
# every ticked edge wraps, the bottom one over the taskbar too, and the
# program's question of the shell breaks nothing.
drv wine-version tavorin.exe win7
seed startup/mousewrap=1 options/WrapSkipTaskbar=1
start_shown

step "wrap on; the bottom edge over the taskbar wraps, and so do the others"
drv wait 1000 text LabelWrap 'Mouse Wrap is On'
drv move 400 767 + wait 400 cursor 400,1
drv move 0 300 + wait 400 cursor 1022,300
drv move 1023 300 + wait 400 cursor 1,300
