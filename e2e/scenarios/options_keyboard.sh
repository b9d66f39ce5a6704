# The Options window: File > Options... opens it once, the keyboard alone
# moves through it (Tab, mnemonics), every change is stored at once, and Esc
# closes it. It opens with the keyboard on Close; a hotkey box takes a
# combination on Enter (or when left), and Alt+letter typed into it is a
# combination, not a mnemonic, so the mnemonics are pressed from other controls.
start_shown

step "File > Options... opens one window in front; a second open brings it forward"
drv menu OptionsItem + wait 2000 window 'Tavorin Options' visible + wait 1000 fg 'Tavorin Options' \
  + wait 1000 focus opt:CloseOptions + wait 1000 text opt:FrameHotkeys Hotkeys + wait 1000 fits opt:MouseFollowsFocus \
  + wait 1000 fits opt:AddProgram + wait 1000 fits opt:LabelCorner + wait 1000 fits opt:LabelPush + sleep 500
screenshot options_96dpi
drv activate @main + wait 1000 fg @main + menu OptionsItem + wait 1000 fg 'Tavorin Options'

step "Tab moves on; a hotkey typed into its row is registered and stored once Enter is pressed"
drv keys tab + wait 1000 focus opt:KeyFocus + keys tab + wait 1000 focus opt:ClearFocus + keys tab + wait 1000 focus opt:KeyTop
drv keys ctrl+alt+t + wait 1000 text opt:StateTop 'Press Enter to use it' + hold 300 reg options HotkeyTop '<absent>' \
  + hotkey-free ctrl+shift+t no + keys enter + wait 1000 reg options HotkeyTop Ctrl+Alt+T + hotkey-free ctrl+shift+t yes \
  + hotkey-free ctrl+alt+t no + wait 1000 text opt:StateTop '' + keys tab + wait 1000 focus opt:ClearTop
step "the main window's line names the combination in force"
drv wait 1000 text Label1_2 '*To make application to Stay on Top then just hit Ctrl+Alt+T while your mouse is over the application. ' 

step "mnemonics: a check box ticked and cleared, the suspend key from its drop-down"
drv keys alt+m + wait 1000 check opt:AcrossMonitors 1 + wait 1000 reg options FollowAcrossMonitorsOnly 1 \
  + wait 1000 focus opt:AcrossMonitors + keys space + wait 1000 check opt:AcrossMonitors 0 \
  + wait 1000 reg options FollowAcrossMonitorsOnly 0
drv keys alt+h + wait 1000 focus opt:SuspendKey + keys down + wait 1000 reg options SuspendKey Ctrl

step "a number typed and left is stored; a row cleared frees its combination"
drv keys alt+c + wait 1000 focus opt:WrapCorner + keys 4 + keys 0 + keys tab \
  + wait 1000 reg options WrapCorner 40 + wait 1000 text opt:WrapStatus ''
drv keys alt+b + wait 1000 focus opt:KeyBack + keys tab + wait 1000 focus opt:ClearBack + keys space \
  + wait 1000 reg options HotkeyBack '' + hotkey-free ctrl+shift+r yes

step "Esc closes it; the main window is as it was"
drv keys esc + wait 1000 window 'Tavorin Options' hidden + wait 1000 fg @main \
  + wait 1000 text LabelFocus 'Auto Focusing is Enabled'
