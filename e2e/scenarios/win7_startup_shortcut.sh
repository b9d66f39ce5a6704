# Launch at logon on Windows 7, where Explorer keeps no StartupApproved key:
# ticking copies the shortcut and makes no such key, a stored "1" keeps the
# box on at the next start, and unticking deletes the copy.
drv wine-version tavorin.exe win7
start_shown

step "the Start Menu group holds the shortcut, and the user has a StartUp folder"
drv mkfile "$SOURCE_LNK" 'shortcut from the installer' + mkdir "$MENU_PROGRAMS\\StartUp"

step "tick: the copy is in StartUp, stored 1, no message, no StartupApproved value"
drv click Check4 + wait 1000 check Check4 1 + wait 2000 filetext "$STARTUP_LNK" 'shortcut from the installer' \
  + wait 1000 reg startup windows 1 + hold 500 nomsgbox + wait 100 approved Tavorin.LNK '<absent>'

step "started anew: the box is on, the copy stays"
drv close + wait 5000 proc tavorin.exe gone
start_shown
drv wait 3000 check Check4 1 + hold 500 reg startup windows 1 + wait 1000 file "$STARTUP_LNK" exists + hold 500 nomsgbox

step "untick: the copy is gone, stored 0"
drv click Check4 + wait 1000 check Check4 0 + wait 2000 file "$STARTUP_LNK" absent + wait 1000 reg startup windows 0
