# Two of Wine's notepads side by side: the words typed land in the one under
# the pointer, and its Find box takes the keyboard itself, from its owner and
# from another program, and gives it back when the pointer is on its owner.
start_shown
notepads a@20,380,450,320 b@540,380,450,320

step "onto A: the typed words land in A"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + typein alpha + edit-has 'a.txt - Notepad' alpha

step "onto B: the typed words land in B, none in A"
drv move 765 560 + wait 1500 fg 'b.txt - Notepad' + typein beta + edit-has 'b.txt - Notepad' beta \
  + edit-lacks 'a.txt - Notepad' beta

step "back onto A, and its Find box opens (Ctrl+F) beside it"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 500 + keys ctrl+f + wait 3000 window Find exists \
  + arrange Find 700 60 320 170 + wait 1000 fg Find

step "onto the Find box: the box keeps the keyboard, and takes the typing"
drv move 860 140 + hold 600 fg Find + typein needle + edit-has Find needle + edit-lacks 'a.txt - Notepad' needle

step "back on A's document: A takes the keyboard from its own Find box"
drv move 245 600 + wait 1500 fg 'a.txt - Notepad' + hold 600 fg 'a.txt - Notepad' + typein doc \
  + edit-has 'a.txt - Notepad' doc + edit-lacks Find doc

step "from another program (B) onto A's Find box: the box takes it, not A"
drv move 765 560 + wait 1500 fg 'b.txt - Notepad' + move 860 140 + wait 1500 fg Find + hold 600 fg Find \
  + typein Q + edit-has Find Q + edit-lacks 'a.txt - Notepad' Q + edit-lacks 'b.txt - Notepad' Q
