# A glide from one notepad across a second onto a third, during a calibrated
# wait of 400 ms: the crossed notepad is under the pointer for about 280 ms,
# so a tick sees it, but it never comes to the front, not even for a moment.
start_shown
drv type Text1 400 Text2 + wait 1000 reg Delay Interval 400 + wait 1000 text Text1 400
notepads a@20,480,300,220 c@360,480,300,220 b@700,480,300,220

step "on A"
drv move 170 600 + wait 2000 fg 'a.txt - Notepad' + hold 500 fg 'a.txt - Notepad'

step "glide from A across C onto B in 640 ms: C never in front, B in front at the end"
drv glide 850 600 640 --never 'c.txt - Notepad' + wait 1500 fg 'b.txt - Notepad'
drv typein beta + edit-has 'b.txt - Notepad' beta + edit-lacks 'c.txt - Notepad' beta
