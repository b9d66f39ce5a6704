# Stored mousewrap "1": wrap is on from the start; the switch stores its key on click.
seed startup/mousewrap=1
start_shown

step "wrap on at start-up"
drv wait 1000 check Check7 1 + wait 1000 text LabelWrap 'Mouse Wrap is On' + wait 2000 pixel ShapeWrap 0,255,0 \
  + wait 1000 reg startup mousewrap 1
drv move 0 300 + wait 400 cursor 1022,300

step "clicking Auo Run on Launch off stores 0 and leaves wrap running"
drv click Check7 + wait 1000 check Check7 0 + wait 1000 reg startup mousewrap 0 \
  + wait 1000 text LabelWrap 'Mouse Wrap is On' + move 1023 200 + wait 400 cursor 1,200
