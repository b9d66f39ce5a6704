# What the user is in the middle of in one notepad is left alone while the
# pointer crosses another: an open menu, a title bar being dragged, a modal
# Open dialog; once the menu is closed, the notepad under the pointer gets
# the keyboard without another move.
start_shown
notepads a@20,380,450,320 b@540,380,450,320

step "A's File menu open (Alt+F), the pointer onto B: the menu stays open and A keeps the keyboard"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 500 + keys alt+f + sleep 300 + menu-open 1 \
  + move 765 560 + hold 1000 fg 'a.txt - Notepad' + menu-open 1

step "the menu closed with Esc over B: B gets the keyboard without another move"
drv keys esc + sleep 100 + keys esc + sleep 100 + menu-open 0 + wait 1500 fg 'b.txt - Notepad' \
  + sleep 300 + typein beta + edit-has 'b.txt - Notepad' beta + edit-lacks 'a.txt - Notepad' beta

step "A's title bar dragged across B: B never comes forward during the drag"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + drag 245 392 745 392 900 --never 'b.txt - Notepad' \
  + hold 600 fg 'a.txt - Notepad'
drv arrange 'a.txt - Notepad' 20 380 450 320

step "A's Open dialog (Ctrl+O, modal), B, then A's document: the dialog comes forward, not A"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 500 + keys ctrl+o + wait 3000 fg Open \
  + move 765 560 + wait 1500 fg 'b.txt - Notepad' + move 245 600 + wait 1500 fg Open + hold 600 fg Open
