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

step "nor is a click on our own Options window (its frame at the top left), which takes it"
drv xclickat 8 8 + wait 1000 fg 'Tavorin Options' + hold 500 text opt:IgnoreStatus 'Click a window to add its program (Esc cancels).'

step "the user's click on Window A names its program and is not Window A's"
drv xclickat 170 590 + wait 2000 reg options IgnorePrograms tavorin-e2e.exe \
  + wait 1000 text opt:IgnoreStatus 'Added tavorin-e2e.exe.' + hold 800 fg 'Tavorin Options'

step "focusing on again (by its hotkey): that program's windows are not followed into"
drv keys ctrl+shift+f + wait 1000 text LabelFocus 'Auto Focusing is Enabled' + hold 800 fg 'Tavorin Options' \
  + move 510 590 + hold 1000 fg 'Tavorin Options'

step "Esc gives up a pick and leaves the window open; the next click is the user's"
drv press opt:AddProgram + wait 1000 text opt:IgnoreStatus 'Click a window to add its program (Esc cancels).' \
  + keys esc + wait 1000 text opt:IgnoreStatus '' + hold 500 window 'Tavorin Options' visible
# (After the pick has kept an X server click from Window A, Wine here no
# longer activates a window on a click, whoever set the hooks: the click
# after Esc is checked by the list and the status line.)
drv clickat 510 600 + hold 800 text opt:IgnoreStatus '' + hold 100 reg options IgnorePrograms tavorin-e2e.exe
