# With wrap on, a pointer that touches an edge lands one pixel inside the
# opposite edge (two from top to bottom), within one 100 ms wrap tick.
start_shown

step "Enable in the wrap frame: caption and a pure green lamp"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On' + wait 2000 pixel ShapeWrap 0,255,0

step "left, right, top and bottom on the 1024x768 desktop"
drv move 0 300 + wait 400 cursor 1022,300
drv move 1023 300 + wait 400 cursor 1,300
drv move 400 0 + wait 400 cursor 400,765
drv move 400 767 + wait 400 cursor 400,1

step "the corner (0,0) with left and top on: first across, on the next tick down"
drv move 0 0 + wait 600 --seen 1022,0 cursor 1022,765

step "Disable: caption, red lamp, and the edges stay where they are"
drv click Command10 + wait 1000 text LabelWrap 'Mouse Wrap is Off' + wait 2000 pixel ShapeWrap 255,0,0 \
  + move 0 300 + hold 600 cursor 0,300
