# Launch at logon: ticking Auto Lanuch copies the program's Start Menu
# shortcut into the profile's StartUp folder; unticking deletes the copy.
start_shown

step "the Start Menu group holds the shortcut, and the profile has its StartUp folder"
drv mkfile "$SOURCE_LNK" 'shortcut from the installer' + mkdir '%USERPROFILE%\Start Menu\Programs\StartUp'

step "tick: the copy is in StartUp, stored 1, no message"
drv click Check4 + wait 1000 check Check4 1 + wait 2000 filetext "$STARTUP_LNK" 'shortcut from the installer' \
  + wait 1000 reg startup windows 1 + hold 500 nomsgbox

step "untick: the copy is gone, stored 0, the Start Menu shortcut stays"
drv click Check4 + wait 1000 check Check4 0 + wait 2000 file "$STARTUP_LNK" absent + wait 1000 reg startup windows 0 \
  + wait 1000 file "$SOURCE_LNK" exists + hold 500 nomsgbox
