# The pictures of the user guide and the README, taken from the real program
# under Wine (run by scripts/screenshots through e2e/run.sh, not a test): the
# window as a first start shows it, the Options window, with mouse wrap on, and the notification
# area at 100 % and at 150 % (144 DPI).

# A window's frame rectangle (by its class) as ImageMagick's crop geometry.
window_crop() {
    local r
    r=$(drv dump | awk -v class="$1" '$0 ~ class && /visible/ { print $2; exit }')
    [[ $r =~ ^(-?[0-9]+),(-?[0-9]+)-([0-9]+),([0-9]+)$ ]] || { echo "no $1 rectangle in the dump: '$r'"; return 1; }
    local x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
    ((x < 0)) && x=0
    ((y < 0)) && y=0
    echo "$((BASH_REMATCH[3] - x))x$((BASH_REMATCH[4] - y))+$x+$y"
}
main_crop() { window_crop TavorinMainWindow; }

# shot <name> <crop>: the desktop, cropped, into the results folder.
shot() {
    screenshot "$1-desktop"
    convert "$RESULTS/$1-desktop.png" -crop "$2" +repage "$RESULTS/$1.png"
    echo "picture $RESULTS/$1.png ($2)"
}

# The end of the taskbar with the notification area, whatever its height.
tray_crop() { echo "200x$1+824+$((768 - $1))"; }

restart_at_dpi() {
    step "restart everything at $1 DPI"
    drv menu Exit + wait 5000 window @main absent
    system_dpi "$1"
    drv reg-reset
}

start_shown
# The pointer out of the picture, on the desktop's empty corner.
drv move 1000 20 + sleep 500
shot window "$(main_crop)"
shot tray "$(tray_crop 40)"

step "the Options window as it first opens"
drv menu OptionsItem + wait 2000 window 'Tavorin Options' visible + move 1000 20 + sleep 500
shot options "$(window_crop TavorinOptionsWindow)"
drv keys esc + wait 1000 window 'Tavorin Options' hidden

step "mouse wrap on"
drv click Command20 + wait 2000 text LabelWrap 'Mouse Wrap is On' + move 1000 20 + sleep 500
shot window-wrap-on "$(main_crop)"

step "focusing off: the other tray picture"
drv keys ctrl+shift+f + wait 3000 text LabelFocus 'Auto Focusing is Disabled' + sleep 500
shot tray-off "$(tray_crop 40)"

restart_at_dpi 144
start_shown
drv move 1000 20 + sleep 500
shot window-144dpi "$(main_crop)"
shot tray-144dpi "$(tray_crop 60)"

restart_at_dpi default
