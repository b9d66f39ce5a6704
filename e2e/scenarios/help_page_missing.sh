# Help when its page is gone from the program's folder: a message that says
# so and names the path, instead of nothing at all.
# (With the page there, Wine's prefix has no program for .htm files either,
# and the same message comes: no scenario of an opened page.)
start_shown
step "the help page is deleted; Help is clicked"
drv rm 'C:\Program Files\Tavorin\tavorin.htm' + wait 1000 file 'C:\Program Files\Tavorin\tavorin.htm' absent
drv click Command5 + wait 5000 msgbox 'The help page could not be opened:\r\n\r\nC:\\Program Files\\Tavorin\\tavorin.htm'
screenshot help_missing
drv msgbox-ok + wait 1000 nomsgbox + wait 1000 window @main visible
