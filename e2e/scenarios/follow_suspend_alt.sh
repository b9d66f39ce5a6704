# Alt as the suspend key, in Wine's notepads: held while the pointer moves
# onto the other notepad, let go, that notepad is followed and takes the
# typing; the first one was not put into its menu bar by the lone Alt (which
# would have kept the keyboard there). A plain tap of Alt still opens it.
seed options/SuspendKey=Alt
start_shown
notepads a@20,480,300,220 b@360,480,300,220

step "onto a: followed"
drv move 170 600 + wait 1500 fg 'a.txt - Notepad'

step "Alt held across onto b, let go: b is followed and takes the typing"
drv sleep 300 + keydown alt + move 510 600 + hold 1000 fg 'a.txt - Notepad' + keyup alt + wait 1500 fg 'b.txt - Notepad' \
  + sleep 500 + typein held + edit-has 'b.txt - Notepad' held

step "a tap of Alt, no move: b's menu bar takes the keys, as Windows does"
drv sleep 300 + keydown alt + sleep 200 + keyup alt + sleep 300 + typein x + sleep 300 + edit-lacks 'b.txt - Notepad' heldx
