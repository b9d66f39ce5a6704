# WrapCorner stored as 40: no wrap within 40 pixels of a corner of the
# desktop, the rest of each ticked edge wraps as always.
seed startup/mousewrap=1 options/WrapCorner=40
start_shown

step "wrap on at start-up"
drv wait 1000 text LabelWrap 'Mouse Wrap is On'

step "the corner zone: (1023,20) stays where it is"
drv move 1023 20 + hold 600 cursor 1023,20
step "the rest of the edge wraps: (1023,384) lands at (1,384)"
drv move 1023 384 + wait 400 cursor 1,384

step "the top-left corner with left and top ticked: (5,0) and (0,39) stay, (0,40) wraps"
drv move 5 0 + hold 600 cursor 5,0
drv move 0 39 + hold 600 cursor 0,39
drv move 0 40 + wait 400 cursor 1022,40
