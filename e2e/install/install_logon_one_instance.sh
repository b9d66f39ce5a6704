# The installed program's launch-at-logon switch copies the installer's
# shortcut into StartUp, and a second start of the exe hands over to the
# running copy: it ends by itself, one process stays, and its window comes up.
source "$(dirname "${BASH_SOURCE[0]}")/install_lib.sh"

install_silently
make_start_menu_junction
start_from_menu
first=$(tavorin_pids)
[[ $(wc -w <<<"$first") == 1 ]]

step "ticking launch at logon copies the installed shortcut into StartUp"
drv press Check4 + wait 3000 check Check4 1 + wait 3000 file "$STARTUP_LINK" exists \
  + wait 2000 reg startup windows 1 + wait 1000 nomsgbox
cmp "$MENU_LNK" "$STARTUP_COPY"

step "Minimize hides the window"
drv click Command4 + wait 2000 window @main hidden

step "a second start of the exe ends by itself and shows the running one"
timeout -k 2 10 wine "$APP_EXE_WIN" >>"$RESULTS/app.log" 2>&1 </dev/null
drv wait 3000 window @main visible + wait 3000 fg @main + hold 1000 window @main visible
[[ $(tavorin_pids) == "$first" ]]

step "the running copy still answers as before"
drv wait 1000 check Check4 1 + click Command4 + wait 2000 window @main hidden
