# Hotkeys moved or switched off in the options leave their old combinations
# to other programs, and a combination another program holds is named in the
# Options window on its row.
seed options/HotkeyTop=Ctrl+Alt+T options/HotkeyBack= options/HotkeyPin=Ctrl+Alt+X
open_windows 'Window A@20,480,300,220' 'hotkey=ctrl+alt+x'
start_app
drv wait 15000 window @main exists + wait 5000 msgbox-has 'Ctrl+Alt+X' + msgbox-ok + wait 5000 window @main visible

step "Ctrl+Alt+T makes the window under the pointer stay on top; Ctrl+Shift+T and Ctrl+Shift+R are free"
drv hotkey-free ctrl+shift+t yes + hotkey-free ctrl+shift+r yes + hotkey-free ctrl+alt+t no \
  + hotkey-free ctrl+shift+f no + hotkey-free ctrl+shift+q no
drv move 170 590 + wait 1500 fg 'Window A' + wait 1000 topmost 'Window A' 0
drv keys ctrl+shift+t + hold 500 topmost 'Window A' 0
drv keys ctrl+alt+t + wait 1000 topmost 'Window A' 1

step "the combination the other program holds: named on its row, the others in force"
drv menu OptionsItem + wait 2000 window 'Tavorin Options' visible + wait 1000 text opt:StatePin 'Taken by another program' \
  + wait 1000 text opt:StateTop '' + wait 1000 text opt:StateFocus '' + sleep 500
screenshot options_taken
drv keys esc + wait 1000 window 'Tavorin Options' hidden
