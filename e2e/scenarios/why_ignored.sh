# The Options window's last-decision line: after the pointer went onto a
# window of a program on the ignore list, it names the program and the list.
seed 'options/IgnorePrograms=tavorin-e2e.exe'
start_shown
open_windows 'Window A@700,480,300,220'

step "the Options window open: the line waits for a decision"
drv menu OptionsItem + wait 2000 window 'Tavorin Options' visible \
  + wait 1000 text opt:LastDecision 'Nothing yet: move the pointer onto a window.'

step "onto the ignored program's window: not followed, and the line says why"
drv move 850 600 + wait 2000 text opt:LastDecision 'Not followed: tavorin-e2e.exe is on the ignore list' \
  + hold 500 fg 'Tavorin Options'
screenshot options_why
