# desk: two monitors
# WrapCorner on two monitors: the corners kept free are the corners of the
# desktop's outline, the inner one where the smaller monitor's bottom meets
# the primary's right edge (1280,768) too; where the two monitors' tops meet
# there is no corner, and the edge wraps as any other.
seed startup/mousewrap=1 options/WrapCorner=40
start_shown
drv wait 1000 text LabelWrap 'Mouse Wrap is On'

step "the inner corner: its two edges stay within 40 pixels of it, and wrap beyond"
drv move 1300 767 + hold 600 cursor 1300,767
drv move 1279 790 + hold 600 cursor 1279,790
drv move 1400 767 + wait 400 cursor 1400,1
drv move 1279 900 + wait 400 cursor 1,900

step "the top where the monitors meet is no corner: both sides wrap"
drv move 1290 0 + wait 400 cursor 1290,765
drv move 1270 0 + wait 400 cursor 1270,1021

step "the outer corners stay: the smaller monitor's top-right and bottom-right"
drv move 2303 20 + hold 600 cursor 2303,20
drv move 2303 750 + hold 600 cursor 2303,750
drv move 2303 300 + wait 400 cursor 1,300
