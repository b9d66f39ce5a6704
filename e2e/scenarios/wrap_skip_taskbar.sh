# WrapSkipTaskbar stored as 1, with Wine's taskbar along the bottom, which
# never hides itself. Wine's shell answers ABM_GETSTATE with auto-hide and
# always-on-top (3) all the same, but names no auto-hidden bar on any edge
# (logged by the first step): so the program asks, is told of no bar, and
# every ticked edge wraps as always, the bottom one over the taskbar too.
seed startup/mousewrap=1 options/WrapSkipTaskbar=1
start_shown

step "what the shell says of the taskbar (for the log)"
drv appbar-state

step "wrap on; the bottom edge over the taskbar wraps, and so does the left one"
drv wait 1000 text LabelWrap 'Mouse Wrap is On'
drv move 400 767 + wait 400 cursor 400,1
drv move 0 300 + wait 400 cursor 1022,300
