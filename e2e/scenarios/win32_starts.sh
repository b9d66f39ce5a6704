# The 32-bit build starts under Wine, shows its window and follows the same start-up.
start_shown 32
screenshot main_window_32bit
drv wait 1000 bits 32 + wait 2000 pixel ShapeFocus 0,255,0 + wait 1000 text LabelWrap 'Mouse Wrap is Off' \
  + wait 1000 regall 'disabled/disabled=0 startup/leftwrap=1 startup/rightwrap=1 startup/topwrap=1 startup/bottomwrap=1'
drv click Command2 + wait 5000 proc tavorin.exe gone
