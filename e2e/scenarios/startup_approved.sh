# Launch at logon against Task Manager's Startup switch (Windows 8 to 11 keep
# it under Explorer\StartupApproved\StartupFolder): ticking the box clears an
# "off" left there, so Windows runs the copy again; an "off" found at start
# after a stored "1" is the user's newer choice and turns the box off.
OFF=030000001a5e2b8d612adb01
start_shown

step "the shortcut is there, and Task Manager has switched the StartUp copy off"
drv mkfile "$SOURCE_LNK" 'shortcut from the installer' + mkdir "$MENU_PROGRAMS\\StartUp" \
  + approved-set Tavorin.LNK $OFF + wait 1000 approved Tavorin.LNK $OFF

step "tick: the copy is in StartUp and Task Manager's off is gone"
drv click Check4 + wait 1000 check Check4 1 + wait 2000 filetext "$STARTUP_LNK" 'shortcut from the installer' \
  + wait 1000 approved Tavorin.LNK '<absent>' + wait 1000 reg startup windows 1 + hold 500 nomsgbox

step "the user switches it off in Task Manager again, and the program is started anew"
drv close + wait 5000 proc tavorin.exe gone
drv approved-set Tavorin.LNK $OFF
start_shown

step "the box comes up clear, stored 0, the copy and the off are gone, no message"
drv wait 3000 reg startup windows 0 + wait 1000 check Check4 0 + wait 2000 file "$STARTUP_LNK" absent \
  + wait 1000 approved Tavorin.LNK '<absent>' + hold 500 nomsgbox
