# Wine's own programs, none of them ours: regedit, winefile and a console
# window each take the keyboard when the pointer is on them, and give it to
# a notepad when the pointer moves there.
start_shown
notepads a@20,480,300,220
drv launch regedit.exe + wait 10000 window 'Registry Editor' exists + arrange 'Registry Editor' 360 480 300 220
drv launch winefile.exe + fg-prefix 10000 'Wine File Manager' + arrange 'Wine File Manager*' 700 480 300 220

step "regedit, notepad, winefile, notepad"
drv move 510 600 + wait 1500 fg 'Registry Editor' + move 170 600 + wait 1500 fg 'a.txt - Notepad' \
  + move 850 600 + fg-prefix 1500 'Wine File Manager' + move 170 620 + wait 1500 fg 'a.txt - Notepad'

step "a console window: followed there and back, and the typing lands in notepad after"
drv launch wineconsole.exe cmd.exe + fg-prefix 10000 'C:\windows\system32\cmd.exe' \
  + arrange 'C:\windows\system32\cmd.exe*' 680 20 330 300
drv move 845 170 + fg-prefix 1500 'C:\windows\system32\cmd.exe' + sleep 500 + move 170 600 + wait 1500 fg 'a.txt - Notepad' \
  + sleep 300 + typein after + edit-has 'a.txt - Notepad' after \
  + move 845 170 + fg-prefix 1500 'C:\windows\system32\cmd.exe' + hold 600 fg 'C:\windows\system32\cmd.exe'
