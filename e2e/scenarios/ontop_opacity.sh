# OnTopOpacity 60: a notepad made to stay on top by Ctrl+Shift+T is drawn at
# 60 percent (alpha 153 of 255), the other one is left as it was; Ctrl+Shift+R
# makes it solid again, and so does the end of the program. With
# OnTopSolidUnderPointer the window under the pointer is solid.
seed 'options/OnTopOpacity=60'
start_shown
notepads a@20,380,450,320 b@540,380,450,320

# The hotkeys' target follows the pointer a tick and the 250 ms delay after
# it arrives, which can be later than the notepad is seen in front.
step "T over A: A on top, at alpha 153; B untouched"
drv move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 600 + keys ctrl+shift+t \
  + wait 1000 topmost 'a.txt - Notepad' 1 + wait 1000 alpha 'a.txt - Notepad' 153 \
  + hold 300 alpha 'b.txt - Notepad' solid
screenshot faded

step "R: A no longer on top, and solid"
drv keys ctrl+shift+r + wait 1000 topmost 'a.txt - Notepad' 0 + wait 1000 alpha 'a.txt - Notepad' solid

step "T again, and the program exits: A is solid"
drv keys ctrl+shift+t + wait 1000 alpha 'a.txt - Notepad' 153 \
  + menu Exit + wait 5000 proc tavorin.exe gone + wait 1000 alpha 'a.txt - Notepad' solid

step "solid under the pointer: B on top is solid while the pointer is on it, faded once it leaves"
seed 'options/OnTopOpacity=60' 'options/OnTopSolidUnderPointer=1'
start_shown
drv move 765 560 + wait 1500 fg 'b.txt - Notepad' + sleep 600 + keys ctrl+shift+t \
  + wait 1000 topmost 'b.txt - Notepad' 1 + hold 500 alpha 'b.txt - Notepad' 255 \
  + move 245 560 + wait 1500 alpha 'b.txt - Notepad' 153 + move 765 560 + wait 1500 alpha 'b.txt - Notepad' 255
