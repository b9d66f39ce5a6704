# The forgiving wrap options changed in the Options window while wrap runs:
# the next movement goes by them, with no restart.
seed startup/mousewrap=1
start_shown

step "before: the corner of the right edge wraps"
drv wait 1000 text LabelWrap 'Mouse Wrap is On' + move 1023 20 + wait 400 cursor 1,20

step "a corner zone of 40 and a push of 100 typed into the Options window"
drv menu OptionsItem + wait 2000 window 'Tavorin Options' visible + wait 1000 fg 'Tavorin Options'
drv keys alt+c + wait 1000 focus opt:WrapCorner + keys 4 + keys 0 + keys tab + wait 1000 reg options WrapCorner 40
drv keys alt+s + wait 1000 focus opt:WrapPush + keys 1 + keys 0 + keys 0 + keys tab + wait 1000 reg options WrapPush 100
drv keys esc + wait 1000 window 'Tavorin Options' hidden

step "now the corner stays, and the middle of the edge waits for a push"
drv move 1023 20 + hold 600 cursor 1023,20
drv move 1023 384 + hold 600 cursor 1023,384
drv nudge 24 5 0 + wait 600 cursor~ '^([1-9]|[1-9][0-9]),384$'
