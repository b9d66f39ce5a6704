# Ctrl+Shift+A pins the window under the pointer: it keeps the foreground
# whatever the pointer or other programs do, until Ctrl+Shift+Q releases it.
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'
drv move 170 590 + wait 1500 fg 'Window A'

step "pin A; the pointer onto B brings A, not B"
drv keys ctrl+shift+a + sleep 300 + move 510 590 + hold 800 fg 'Window A'

step "another program activates B: A is back within a tick"
drv activate 'Window B' + wait 600 --seen 'Window B' fg 'Window A' + hold 500 fg 'Window A'

step "release: the focus follows the pointer again, onto the program's window and onto B"
drv keys ctrl+shift+q + sleep 300 + move 300 200 + wait 900 fg @main + move 510 590 + wait 900 fg 'Window B'
