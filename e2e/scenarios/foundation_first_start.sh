# First start with nothing stored: the window as laid out, focusing on, wrap
# off, and only the keys that the start-up's own actions write.
start_shown
screenshot main_window

step "title and captions exactly as shown, misspellings and trailing blanks included"
drv wait 2000 text~ @main '^Tavorin 2\.1 - .+' \
  + wait 1000 text Label1_0 'Tavorin automatically sets the focus of an application as your mouse passes over it. ' \
  + wait 1000 text Label1_4 '*To Force a Window to Stay Active hit Ctrl-Shift-A while your mouse is over the Application. Hit Ctrl-Shift-Q' \
  + wait 1000 text Frame1 'Focus Menu' + wait 1000 text Command1 '&Enable' + wait 1000 text Command9 'Disable' \
  + wait 1000 text LabelQQ 'Calibration:' + wait 1000 text Text1 '250' \
  + wait 1000 text FrameWrape 'Mouse Wrap Menu' + wait 1000 text Check7 'Auo Run on Launch' \
  + wait 1000 text Check10 'Right' + wait 1000 text Text7777 '100' \
  + wait 1000 text FrameMenu 'Tavorin Menu' + wait 1000 text Command4 '&Minimize' + wait 1000 text Command2 'E&xit' \
  + wait 1000 text Check1 '&Run Minimized on Start Up' \
  + wait 1000 text Frame4 'Auto Lanuch' + wait 1000 text Check4 'Auto Lanuch when windows Starts?' \
  + wait 1000 text Frame2 'Auto Hide ' + wait 1000 text Check2 'Auto Hide Mouse When Idel' \
  + wait 1000 text Label4 'Idle Delay' + wait 1000 text Text2 '5' + wait 1000 text Check5 'Taskbar Auto Hiden?'

step "focusing on: caption and a pure green lamp; wrap off: a pure red lamp"
drv wait 1000 text LabelFocus 'Auto Focusing is Enabled' + wait 2000 pixel ShapeFocus 0,255,0 \
  + wait 1000 text LabelWrap 'Mouse Wrap is Off' + wait 2000 pixel ShapeWrap 255,0,0

step "the wrap edges ticked, every other switch clear"
drv wait 1000 check Check8 1 + wait 1000 check Check10 1 + wait 1000 check Check11 1 + wait 1000 check Check12 1 \
  + wait 1000 check Check7 0 + wait 1000 check Check1 0 + wait 1000 check Check2 0 + wait 1000 check Check4 0 \
  + wait 1000 check Check5 0

step "stored: focusing on and the four edges, nothing else"
drv wait 1000 bits 64 + hold 1000 regall 'disabled/disabled=0 startup/leftwrap=1 startup/rightwrap=1 startup/topwrap=1 startup/bottomwrap=1'
