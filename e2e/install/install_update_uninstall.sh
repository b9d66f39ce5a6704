# Installing again over a running copy (an update) closes it and keeps its
# settings and StartUp copy; a silent uninstall with the program running
# closes it and removes the program, the shortcut, the StartUp copy and the
# Apps entry, and keeps the settings.
source "$(dirname "${BASH_SOURCE[0]}")/install_lib.sh"

install_silently
make_start_menu_junction
start_from_menu
drv press Check4 + wait 3000 file "$STARTUP_LINK" exists + press Check1 + wait 2000 reg startup minimize 1

step "an update over the running program"
install_silently
drv wait 5000 proc tavorin.exe gone + wait 1000 file "$APP_DIR\\\\tavorin.exe" exists + wait 1000 file "$STARTUP_LINK" exists
cmp "$TAV_WIN64_DIR/tavorin.exe" "$(winepath -u "$APP_EXE_WIN")"

step "the updated program starts with the same settings (minimized, launch at logon on)"
(exec wine start /unix "$MENU_LNK" >>"$RESULTS/app.log" 2>&1 </dev/null &)
drv wait 30000 window @main exists + wait 5000 check Check4 1 + wait 1000 check Check1 1 + hold 1000 window @main hidden
[[ $(tavorin_pids | wc -l) == 1 ]]

uninstall_silently
step "the program is closed and everything it installed or copied is gone"
drv wait 1000 proc tavorin.exe gone + wait 1000 file "$APP_DIR" absent + wait 2000 file "$STARTUP_LINK" absent
[[ ! -e $MENU_LNK && ! -e $(dirname "$MENU_LNK") && ! -e $STARTUP_COPY ]]
[[ -z $(apps_entry DisplayName) ]]

step "the settings are kept for a later installation"
drv wait 1000 reg startup windows 1 + wait 1000 reg startup minimize 1 + wait 1000 reg disabled disabled 0
