# Windows 8 to 11 tell each session of its own display: in a Remote Desktop
# session the machine's monitor may be dark while the user works, so only the
# session's display status pauses the program. (On Windows 7 the console's
# monitor is all there is: win7_session_lock.sh.)
settle() { drv move 500 300 + hold 300 cursor 500,300; }

start_shown
step "wrap on; an edge wraps"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'
drv move 0 300 + wait 600 cursor 1022,300
settle

step "the machine's own display goes dark (both of its notices): nothing stands still"
drv display-power off console + display-power off monitor
sleep 0.5
drv move 0 300 + wait 600 cursor 1022,300
settle

step "the session's own display goes dark: everything stands still"
drv display-power off session
sleep 0.5
drv move 0 300 + hold 1000 cursor 0,300

step "the session's display comes back (the machine's is still dark): it wraps"
drv display-power on session
drv wait 600 cursor 1022,300
settle
