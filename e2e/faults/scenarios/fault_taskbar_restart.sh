# The shell restarts and has forgotten every icon: its TaskbarCreated broadcast
# makes the program put its icon back, with the picture of the focus state,
# once, and pressing it brings the hidden window back. The helper finds the
# icon on the screen, where Wine's taskbar draws it.
# shellcheck source=e2e/faults/faults_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../faults_lib.sh"

start_shown
step "the icon is up; the window goes to the tray"
out=$(hlp tray-wait present 3000 --alone) || { echo "$out"; false; }
echo "$out"
focus_on=$(sed -n 's/^OK tray present .*hash=\([0-9a-f]*\).*/\1/p' <<<"$out")
[[ -n $focus_on ]]
drv menu Minimize + wait 2000 window @main hidden

step "the shell forgets the icon; the program does not notice by itself"
hlp tray-forget + tray-wait absent 3000
# Nothing but the broadcast brings it back: not a retry of the program's own.
sleep 1.5
hlp tray-wait absent 0

step "TaskbarCreated: the same icon comes back, alone"
hlp taskbar-created + tray-wait present 3000 --same "$focus_on" --alone
screenshot icon_back
drv clickat "$TRAY_X" "$TRAY_Y" + wait 3000 window @main visible + hold 300 nomsgbox
drv move 1000 60

step "a broadcast while the icon is still there changes nothing"
hlp taskbar-created
sleep 1
hlp tray-wait present 1000 --same "$focus_on" --alone

step "focusing off, then a restart: the icon comes back with the off picture"
drv keys ctrl+shift+f + wait 2000 text LabelFocus 'Auto Focusing is Disabled'
out=$(hlp tray-wait present 3000 --alone) || { echo "$out"; false; }
echo "$out"
focus_off=$(sed -n 's/^OK tray present .*hash=\([0-9a-f]*\).*/\1/p' <<<"$out")
[[ -n $focus_off && $focus_off != "$focus_on" ]] || { echo "the off picture looks like the on picture"; false; }
hlp tray-forget + tray-wait absent 3000 + taskbar-created + tray-wait present 3000 --same "$focus_off" --alone
drv menu Minimize + wait 2000 window @main hidden
drv rclickat "$TRAY_X" "$TRAY_Y" + wait 3000 window @main visible + hold 300 nomsgbox
no_crash_reported
