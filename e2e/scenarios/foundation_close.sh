# Closing the window (its close box) ends the process without asking.
start_shown
drv close + wait 5000 proc tavorin.exe gone + wait 1000 window @main absent + wait 1000 nomsgbox
