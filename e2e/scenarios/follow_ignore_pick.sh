# The ignore list's "Add the program under the pointer": armed from the
# Options window, the user's next click on another program's window names
# that program and does nothing else (a click a program injects, or one on
# our own window, is no pick), and from then on that program's windows are
# not followed into. Esc gives up a pick (the window stays open), and the
# click after it is the user's again.
start_shown
open_windows 'Window A@20,480,300,220' 'Window B@360,480,300,220'

step "armed from the Options window, focusing off so that only the click could activate"
drv press Command9 + wait 1000 text LabelFocus 'Auto Focusing is Disabled' \
  + menu OptionsItem + wait 2000 window 'Tavorin Options' visible + wait 1000 fg 'Tavorin Options' \
  + press opt:AddProgram + wait 1000 text opt:IgnoreStatus 'Click a window to add its program (Esc cancels).'
screenshot pick_armed

step "a click a program injected (SendInput) is no pick: Window B takes it, the pick waits"
drv clickat 510 590 + wait 1000 fg 'Window B' \
  + hold 500 text opt:IgnoreStatus 'Click a window to add its program (Esc cancels).' + hold 100 reg options IgnorePrograms '<absent>'

step "nor is a click on our own Options window (its title bar), which takes it"
# (Not at its top left: that is the window's icon, whose click opens the
# window menu, and the menu takes the next click to close itself.)
drv xclickat 400 12 + wait 1000 fg 'Tavorin Options' + hold 500 text opt:IgnoreStatus 'Click a window to add its program (Esc cancels).'

step "the user's click on Window A names its program and is not Window A's"
drv xclickat 170 590 + wait 2000 reg options IgnorePrograms tavorin-e2e.exe \
  + wait 1000 text opt:IgnoreStatus 'Added tavorin-e2e.exe.' + hold 800 fg 'Tavorin Options' \
  + hold 100 clicks 'Window A' 0,0 + hold 100 clicks 'Window B' 1,1

step "focusing on again (by its hotkey): that program's windows are not followed into"
drv keys ctrl+shift+f + wait 1000 text LabelFocus 'Auto Focusing is Enabled' + hold 800 fg 'Tavorin Options' \
  + move 510 590 + hold 1000 fg 'Tavorin Options'

step "Esc gives up a pick and leaves the window open; the next click is the user's"
drv press opt:AddProgram + wait 1000 text opt:IgnoreStatus 'Click a window to add its program (Esc cancels).' \
  + keys esc + wait 1000 text opt:IgnoreStatus '' + hold 500 window 'Tavorin Options' visible
drv clickat 510 600 + wait 1000 fg 'Window B' + hold 100 clicks 'Window B' 2,2 \
  + hold 100 text opt:IgnoreStatus '' + hold 100 reg options IgnorePrograms tavorin-e2e.exe

step "the user's clicks after the pick reach the window clicked and bring it forward"
drv xclickat 170 600 + wait 1000 fg 'Window A' + hold 100 clicks 'Window A' 1,1 \
  + xclickat 510 600 + wait 1000 fg 'Window B' + hold 100 clicks 'Window B' 3,3

step "a pick keeps the released button's release only: another button pressed and let go meanwhile reaches the window"
drv press opt:AddProgram + wait 1000 text opt:IgnoreStatus 'Click a window to add its program (Esc cancels).' \
  + move 170 620 + xbutton down 1 + wait 1000 text opt:IgnoreStatus 'tavorin-e2e.exe is in the list already.' \
  + xbutton down 3 + xbutton up 3 + xbutton up 1 + hold 300 clicks 'Window A' 1,1
