# The shell holds the program's icon under one id whatever picture it shows,
# so switching focusing on and off, minimizing and a restarted shell never
# make it a new icon to Windows (which would forget where the user put it).
# The helper asks the shell which ids it holds for the program's window.
# shellcheck source=e2e/faults/faults_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../faults_lib.sh"

start_shown
step "focusing on: one icon, id 1"
hlp tray-wait present 3000 --alone + tray-ids 1

step "focusing off and on again: the picture changes, the id does not"
drv keys ctrl+shift+f + wait 2000 text LabelFocus 'Auto Focusing is Disabled'
hlp tray-wait present 3000 --alone + tray-ids 1
drv keys ctrl+shift+f + wait 2000 text LabelFocus 'Auto Focusing is Enabled'
hlp tray-wait present 3000 --alone + tray-ids 1

step "a change of picture is one modify of the icon, never a delete and a fresh add"
# Hidden in the shell, the icon keeps that mark through modifies only: a
# delete and a new add would bring it back on the screen.
hlp tray-hide + tray-wait absent 3000
drv keys ctrl+shift+f + wait 2000 text LabelFocus 'Auto Focusing is Disabled' + sleep 500
hlp tray-wait absent 0 + tray-ids 1
drv keys ctrl+shift+f + wait 2000 text LabelFocus 'Auto Focusing is Enabled' + sleep 500
hlp tray-wait absent 0 + tray-ids 1 + tray-unhide + tray-wait present 3000 --alone

step "minimize: still the one icon"
drv menu Minimize + wait 2000 window @main hidden
hlp tray-wait present 1000 --alone + tray-ids 1

step "the shell restarts: the icon comes back under the same id"
hlp tray-forget + tray-wait absent 3000 + taskbar-created + tray-wait present 3000 --alone + tray-ids 1
drv clickat "$TRAY_X" "$TRAY_Y" + wait 3000 window @main visible
no_crash_reported
