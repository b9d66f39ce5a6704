# OnTopPrograms "notepad.exe": a notepad started is on top as it appears (and
# at OnTopOpacity), the driver's own windows are not; Ctrl+Shift+R takes it
# down as it does any other.
seed 'options/OnTopPrograms=notepad.exe' 'options/OnTopOpacity=60'
start_shown
open_windows 'Window A@560,480,300,220'

step "a notepad started: on top, at alpha 153"
notepads a@20,380,450,320
drv wait 3000 topmost 'a.txt - Notepad' 1 + wait 1000 alpha 'a.txt - Notepad' 153 + hold 300 topmost 'Window A' 0

step "R over it: no longer on top, and solid"
# Onto Window A first: the notepad came up with the keyboard, and only a
# follow onto it (not its start) makes it the hotkeys' window.
drv move 710 600 + wait 1500 fg 'Window A' + move 245 560 + wait 1500 fg 'a.txt - Notepad' + sleep 300 \
  + keys ctrl+shift+r \
  + wait 1000 topmost 'a.txt - Notepad' 0 + wait 1000 alpha 'a.txt - Notepad' solid

step "the Options window shows the list and the opacity"
drv menu OptionsItem + wait 2000 window 'Tavorin Options' visible + wait 1000 fg 'Tavorin Options' \
  + wait 1000 text opt:OnTopOpacity 60 + wait 1000 check opt:OnTopSolidUnderPointer 0 + sleep 300
screenshot options_ontop
args=()
for ctl in FrameOnTop LabelOpacity OnTopSolidUnderPointer LabelOnTop AddOnTopProgram RemoveOnTopProgram; do
  args+=(+ wait 1000 fits "opt:$ctl")
done
drv "${args[@]:1}"
