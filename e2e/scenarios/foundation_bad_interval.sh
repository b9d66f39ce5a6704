# A stored Interval of letters: the uniform error box, and the start-up ends
# there (focusing was already switched on; the wrap options never load).
seed 'Delay/Interval=abc'
start_app

step "the error box: number 13, a location, Type mismatch"
drv wait 10000 msgbox~ '^13\r\n\r\n[0-9]+\r\nType mismatch$'
screenshot error_box
drv msgbox-ok + wait 3000 window @main visible + hold 800 nomsgbox

step "nothing after the failing step ran"
drv wait 1000 text LabelFocus 'Auto Focusing is Enabled' + wait 1000 text Text1 '250' \
  + wait 1000 text LabelWrap '' + wait 2000 pixel ShapeWrap 0,0,0 + wait 1000 check Check8 0 \
  + wait 1000 regall 'Delay/Interval=abc disabled/disabled=0'
