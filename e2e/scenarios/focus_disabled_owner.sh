# Another program's modal dialog ("Save changes?") is up and its owner is
# disabled: the pointer on the dialog, or on the owner, gives the keyboard to
# the dialog, as a click on a disabled owner does; Enter then reaches it.
# Once the dialog is closed the owner is enabled and is followed as before.
start_shown
open_windows 'Window A@20,480,300,220' 'Editor@700,20,300,200' 'Save changes?@720,250,260,150^!Editor'
drv wait 1000 fg 'Save changes?' + wait 1000 enabled Editor 0

step "from A onto the dialog: the dialog has the keyboard, not its disabled owner"
drv move 170 590 + wait 1500 fg 'Window A'
drv move 850 320 + wait 900 fg 'Save changes?' + hold 1000 fg 'Save changes?'

step "from A onto the disabled owner: the dialog again"
drv move 170 590 + wait 900 fg 'Window A'
drv move 850 100 + wait 900 fg 'Save changes?' + hold 1000 fg 'Save changes?'

step "Enter reaches the dialog and closes it; the owner is enabled again"
drv keys enter + wait 1000 window 'Save changes?' absent + wait 1000 enabled Editor 1

step "an enabled owner is followed like any other window"
drv move 170 590 + wait 900 fg 'Window A' + move 850 100 + wait 900 fg 'Editor'
