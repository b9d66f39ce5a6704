# The ignore list, stored before start-up in another case than the exe's name:
# the windows of the driver's program (tavorin-e2e.exe) are never followed
# into, the program's own window still is, and the hotkeys still act on the
# window under the pointer.
seed 'options/IgnorePrograms=notepad.exe; TAVORIN-E2E.EXE'
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'

step "the program's own window is followed"
drv move 300 200 + wait 1500 fg @main

step "the listed program's windows are not"
drv move 170 590 + hold 1000 fg @main
drv move 510 590 + hold 1000 fg @main

step "the hotkeys act on the window under the pointer all the same"
drv keys ctrl+shift+t + wait 1000 topmost 'Window B' 1

step "another program's activation stands; back on the main window, it is followed"
drv activate 'Window A' + wait 1000 fg 'Window A' + move 300 200 + wait 1000 fg @main
