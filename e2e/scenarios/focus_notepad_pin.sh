# A pinned notepad closed: the pin ends with it, and the pointer on another
# notepad gives that one the keyboard (without Ctrl+Shift+Q).
start_shown
notepads a@20,380,450,320 b@540,380,450,320

step "pin A: the pointer on B leaves A in front"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 500 + keys ctrl+shift+a + sleep 300 + edit-lacks 'a.txt - Notepad' A \
  + move 765 560 + hold 800 fg 'a.txt - Notepad'

step "A closes: B, where the pointer rests, takes the keyboard"
drv wm-close 'a.txt - Notepad' + wait 3000 window 'a.txt - Notepad' absent \
  + wait 1500 fg 'b.txt - Notepad' + sleep 300 + typein beta + edit-has 'b.txt - Notepad' beta

step "and the pointer onto another window: following goes on without Ctrl+Shift+Q"
drv move 300 200 + wait 1500 fg @main + move 765 560 + wait 1500 fg 'b.txt - Notepad'
