# With nothing stored, the delay in force is the 250 ms the calibration box
# shows: a quick glide from one notepad across a wide one onto a third never
# brings the crossed one forward, not even for a moment.
start_shown
drv wait 1000 text Text1 250
notepads a@20,480,200,220 c@240,480,540,220 b@800,480,200,220

step "on A"
drv move 120 600 + wait 2000 fg 'a.txt - Notepad' + hold 500 fg 'a.txt - Notepad'

step "glide from A across C onto B in 300 ms: C never in front, B in front at the end"
drv glide 900 600 300 --never 'c.txt - Notepad' + wait 1500 fg 'b.txt - Notepad'
drv typein beta + edit-has 'b.txt - Notepad' beta + edit-lacks 'c.txt - Notepad' beta
