# The Options window changes nothing by accident: it is clicked, never
# followed into, so keys typed while the pointer rests on it go on to the
# notepad typed in; a hotkey box takes a combination only on Enter, and
# Alt+letter typed into it presses none of the window's mnemonics; closing
# gives the keyboard to a window that can take it, never to the hidden main
# window.
DEFAULTS="disabled/disabled=0 startup/bottomwrap=1 startup/leftwrap=1 startup/rightwrap=1 startup/topwrap=1"
HELD=(hotkey-free ctrl+shift+f no + hotkey-free ctrl+shift+t no + hotkey-free ctrl+shift+r no
      + hotkey-free ctrl+shift+a no + hotkey-free ctrl+shift+q no)
start_shown
notepads a@20,485,420,250 b@700,380,300,330
drv activate @main + wait 1000 fg @main + menu OptionsItem + wait 2000 window 'Tavorin Options' visible \
  + wait 1000 fg 'Tavorin Options' + wait 1000 focus opt:CloseOptions + place 'Tavorin Options' top

step "typed in notepad A, then with the pointer resting on the Options window: all of it lands in A"
drv move 230 610 + wait 1500 fg 'a.txt - Notepad' + sleep 400 + typein eax + keys ctrl+alt+e \
  + edit-has 'a.txt - Notepad' eax
drv move 214 80 + sleep 1000 + hold 500 fg 'a.txt - Notepad' + typein lea + keys a + keys ctrl+alt+e + keys enter \
  + edit-has 'a.txt - Notepad' lea + move 300 300 + sleep 1000 + typein mov + edit-has 'a.txt - Notepad' mov \
  + hold 500 fg 'a.txt - Notepad'
drv wait 1000 regall "$DEFAULTS" + "${HELD[@]}" + hold 300 text opt:IgnoreStatus '' + wait 1000 window 'Tavorin Options' visible
screenshot pointer_rests_on_options
step "the pick is not armed: the next click into notepad A is notepad's"
drv clickat 230 610 + sleep 500 + typein nop + edit-has 'a.txt - Notepad' nop + hold 300 text opt:IgnoreStatus '' \
  + wait 1000 regall "$DEFAULTS"

step "Alt+A and Alt+L in a hotkey box: shown with the reason they cannot be taken; no mnemonic pressed"
drv click opt:KeyWrap + wait 1000 fg 'Tavorin Options' + wait 1000 focus opt:KeyWrap
drv keys alt+a + wait 1000 text opt:StateWrap 'Windows and other programs use it' + keys enter \
  + keys alt+l + wait 1000 text opt:StateWrap 'Windows and other programs use it' + keys enter \
  + hold 500 window 'Tavorin Options' visible + hold 300 text opt:IgnoreStatus '' + wait 1000 regall "$DEFAULTS" + wait 1000 focus opt:KeyWrap
step "Alt+Shift+A and Alt+Shift+L: stored once Enter is pressed, the window still open, no pick armed"
drv keys alt+shift+a + wait 1000 text opt:StateWrap 'Press Enter to use it' + hold 300 reg options HotkeyWrap '<absent>' \
  + keys enter + wait 1000 reg options HotkeyWrap Alt+Shift+A + wait 1000 text opt:StateWrap '' \
  + hotkey-free alt+shift+a no + wait 1000 focus opt:KeyWrap
drv keys tab + keys tab + wait 1000 focus opt:KeyPark + keys alt+shift+l + keys enter \
  + wait 1000 reg options HotkeyPark Alt+Shift+L + hotkey-free alt+shift+l no \
  + hold 500 window 'Tavorin Options' visible + hold 300 text opt:IgnoreStatus '' + wait 1000 focus opt:KeyPark
screenshot alt_letters_in_a_box

step "our own hotkey pressed in a box fires nothing and is named; Esc puts back the one in force, then closes"
drv click opt:KeyBack + wait 1000 focus opt:KeyBack + keys ctrl+shift+t \
  + wait 1000 text opt:StateBack 'Already used for another action' + keys enter \
  + hold 300 text opt:StateBack 'Already used for another action' + wait 1000 topmost 'Tavorin Options' 0 + wait 1000 topmost @main 0 \
  + wait 1000 topmost 'a.txt - Notepad' 0 + wait 1000 reg options HotkeyBack '<absent>' + hotkey-free ctrl+shift+r no
drv keys esc + wait 1000 text opt:StateBack '' + hold 300 window 'Tavorin Options' visible \
  + keys esc + wait 1000 window 'Tavorin Options' hidden

step "closed with the main window in the tray: the notepad under the pointer gets the keys"
drv press Command9 + wait 1000 text LabelFocus 'Auto Focusing is Disabled' + activate @main + wait 1000 fg @main \
  + menu OptionsItem + wait 2000 fg 'Tavorin Options' + menu Minimize + wait 1000 window @main hidden \
  + hold 300 fg 'Tavorin Options'
drv click opt:CloseOptions + wait 1000 window 'Tavorin Options' hidden + wait 1000 fg 'b.txt - Notepad' \
  + typein xor + edit-has 'b.txt - Notepad' xor + edit-lacks 'a.txt - Notepad' xor
