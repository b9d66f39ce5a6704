# A selection dragged out of one notepad and let go over a second: during the
# drag the second is left alone; let go with nothing else happening, the
# second, under the resting pointer, gets the keyboard; but when another
# window comes forward at once after the release, that window keeps it.
start_shown
notepads a@20,380,450,320 b@540,380,450,320
open_windows 'Window C@700,20,300,200'

step "text in A, then a selection dragged out of A onto B: B never in front during the drag, B takes the keyboard after"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 300 + typein 'alpha beta gamma' \
  + edit-has 'a.txt - Notepad' gamma
drv drag 40 445 765 560 700 --never 'b.txt - Notepad' + wait 1500 fg 'b.txt - Notepad'

step "the same drag, then Window C brought forward at once: C keeps the keyboard, B does not take it"
# The drag rests on B long enough for a tick to see it there: a B first seen
# after the release, with C already in front, is a move onto B like any other.
drv move 245 560 + wait 1500 fg 'a.txt - Notepad'
drv drag 40 445 765 560 700 --never 'b.txt - Notepad' --rest 600 + activate 'Window C' + wait 1000 fg 'Window C' \
  + hold 1500 fg 'Window C'

step "onto A and back onto B: B is followed again"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + move 765 560 + wait 1500 fg 'b.txt - Notepad'
