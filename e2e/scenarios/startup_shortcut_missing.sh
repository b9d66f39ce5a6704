# Launch at logon without the Start Menu shortcut: the program says so,
# naming the path it looked for, and the switch ends off.
start_shown
drv mkdir '%USERPROFILE%\Start Menu\Programs\StartUp'

step "tick: a message that names the missing source shortcut"
drv click Check4 + wait 3000 msgbox-has "$SOURCE_LNK"
screenshot missing_shortcut_box

step "after OK: the box is clear, 0 is stored, and nothing was copied"
drv msgbox-ok + wait 1000 check Check4 0 + wait 1000 reg startup windows 0 + wait 1000 file "$STARTUP_LNK" absent
