# desk: two monitors
# Wrap on two monitors of different sizes: only the outer edges of the
# desktop wrap, and a wrap lands one pixel inside the opposite outer edge in
# the pointer's row (or column), whichever monitor that edge belongs to. The
# seam between the monitors never wraps; the part of the primary's right edge
# that faces no monitor (below the smaller one) is an outer edge. (The main
# window stands at the top-left here, where no window manager places it; the
# rows and columns used lie beside it, see e2e/README.md.)
seed startup/mousewrap=1
start_shown
drv wait 1000 text LabelWrap 'Mouse Wrap is On'

step "the seam, from either side: the pointer stays"
drv move 1279 600 + hold 500 cursor 1279,600
drv move 1280 600 + hold 500 cursor 1280,600

step "left and right across both monitors"
drv move 0 600 + wait 400 cursor 2302,600
drv move 2303 600 + wait 400 cursor 1,600

step "below the smaller monitor: the primary's right edge wraps, and the left edge lands on it"
drv move 1279 900 + wait 400 cursor 1,900
drv move 0 900 + wait 400 cursor 1278,900

step "top and bottom: each column's own height"
drv move 900 0 + wait 400 cursor 900,1021
drv move 900 1023 + wait 400 cursor 900,1
drv move 1800 0 + wait 400 cursor 1800,765
drv move 1800 767 + wait 400 cursor 1800,1
