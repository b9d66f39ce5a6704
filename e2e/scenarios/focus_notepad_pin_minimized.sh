# A pinned notepad minimized: while it is down, following goes on as if
# nothing were pinned (the pointer on another notepad gives that one the
# keyboard, and typed text lands there); restored, the pin holds again.
start_shown
notepads a@20,380,450,320 b@540,380,450,320
open_windows 'Window C@700,20,300,200'

step "pin A: the pointer on B leaves A in front"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 500 + keys ctrl+shift+a + sleep 300 \
  + edit-lacks 'a.txt - Notepad' A + move 765 560 + hold 800 fg 'a.txt - Notepad'

step "A minimized, Window C brought forward, the pointer from the bare desktop onto B: B takes the keyboard"
drv move 500 720 + sleep 300 + minimize 'a.txt - Notepad' + wait 2000 iconic 'a.txt - Notepad' 1 \
  + activate 'Window C' + wait 1000 fg 'Window C' + hold 500 fg 'Window C'
drv move 765 560 + wait 1500 fg 'b.txt - Notepad' + sleep 300 + typein beta + edit-has 'b.txt - Notepad' beta \
  + edit-lacks 'a.txt - Notepad' beta

step "A restored: the pin holds again, against another program and against the pointer"
drv restore 'a.txt - Notepad' + wait 2000 iconic 'a.txt - Notepad' 0 + wait 1500 fg 'a.txt - Notepad'
drv activate 'Window C' + wait 1000 --seen 'Window C' fg 'a.txt - Notepad' + move 850 100 + hold 800 fg 'a.txt - Notepad'
