# The edge switches: a click stores the key at once and the next tick obeys
# it; a pointer already resting on an edge when it is switched on stays put
# until it moves.
start_shown
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'

step "clicking Left switches the left edge off and stores 0"
drv click Check8 + wait 1000 check Check8 0 + wait 1000 reg startup leftwrap 0
drv move 0 300 + hold 600 cursor 0,300
drv move 1023 300 + wait 400 cursor 1,300

step "resting on the left edge, Left is switched on (without moving the pointer): no wrap"
drv move 0 320 + sleep 300 + press Check8 + wait 1000 check Check8 1 + wait 1000 reg startup leftwrap 1 \
  + hold 600 cursor 0,320
step "the first movement along the edge wraps"
drv move 0 330 + wait 400 cursor 1022,330

step "clicking Top off and on stores 0 and then 1"
drv click Check11 + wait 1000 reg startup topwrap 0 + move 400 0 + hold 500 cursor 400,0
drv click Check11 + wait 1000 reg startup topwrap 1 + move 410 0 + wait 400 cursor 410,765
