# Windows 7 has no display of the session's own: the program asks which
# Windows it runs on and listens to the console's monitor instead
# (GUID_MONITOR_POWER_ON). A lock pauses as on Windows 10, the monitor going
# dark pauses too, and Windows 8's session notice, which Windows 7 never
# sends, changes nothing.
settle() { drv move 500 300 + hold 300 cursor 500,300; }

drv wine-version tavorin.exe win7
start_shown
step "wrap on; an edge wraps"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'
drv move 0 300 + wait 400 cursor 1022,300
settle

step "locked: a pointer on the left edge stays there; unlocked: it wraps"
drv session lock
sleep 0.5  # the notice is taken before the pointer comes
drv move 0 300 + hold 1000 cursor 0,300
drv session unlock
drv wait 600 cursor 1022,300
settle

step "a session display notice means nothing on Windows 7: it wraps"
drv display-power off session
sleep 0.5
drv move 0 300 + wait 600 cursor 1022,300
drv display-power on session
settle

step "the monitor goes dark: everything stands still; it comes back: it wraps"
drv display-power off monitor
sleep 0.5
drv move 0 300 + hold 1000 cursor 0,300
drv display-power on monitor
drv wait 600 cursor 1022,300
settle

step "a dimmed monitor is on: the pause ends with it"
drv display-power off monitor
sleep 0.5
drv move 0 300 + hold 1000 cursor 0,300
drv display-power dimmed monitor
drv wait 600 cursor 1022,300
