# WrapPush stored as 100: on a ticked edge the pointer wraps only after the
# mouse has been pushed 100 counts further into it, in one movement. The
# pushes are relative SendInput moves, as a mouse sends them. Wine reports
# each one at the edge as one raw input report, but accelerated (moves of
# more than 6 counts doubled, as its pointer moves), where Windows reports
# injected moves as given: the pushes here are moves of 5, which Wine passes
# as they are. The first step logs what Wine reports.
seed options/WrapPush=100
start_shown

step "raw input at the right edge, wrap still off (for the log): one report per move"
drv move 1023 384 + raw-probe 6 5 0 + raw-probe 6 10 0

step "Enable"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'

step "on the right edge, 60 counts pushed do not wrap"
drv move 1023 384 + sleep 400 + nudge 12 5 0 + hold 800 cursor 1023,384
step "120 counts do: the pointer lands at (1,384), and the moves after the 100th carry it on from there"
drv nudge 24 5 0 + wait 600 cursor~ '^([1-9]|[1-9][0-9]),384$'

step "a pointer that only touches the edge stays there"
drv move 0 300 + hold 800 cursor 0,300
