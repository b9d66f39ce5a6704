# While the session is locked, or its display is off, the program's timers
# stand still, and they run again once both are over: with wrap on, a pointer
# left on an edge stays there, and wraps within a tick of the unlock. Wine
# never locks a session nor turns a display off, so the driver brings the
# program the system's words for them, as Windows posts them: the display is
# the session's own, as Windows 8 to 11 tell it (win7_session_lock.sh has
# Windows 7's monitor).

# The wrap tick remembers the text it read before a move, and takes the landing
# spot as the last position only on its next tick. A lock that comes in between
# would leave "0, 300" as the last position, and the same spot pushed again after
# the unlock would count as unchanged. So after each wrap the pointer rests away
# from the edge for a few ticks before the next pause begins.
settle() { drv move 500 300 + hold 300 cursor 500,300; }

start_shown
step "wrap on; an edge wraps"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'
drv move 0 300 + wait 400 cursor 1022,300
settle

step "locked: a pointer on the left edge stays there"
drv session lock
sleep 0.5  # the notice is taken before the pointer comes
drv move 0 300 + hold 1500 cursor 0,300

step "unlocked: it wraps within a tick"
drv session unlock
drv wait 600 cursor 1022,300
settle

step "display off, a lock inside it, display on: still standing"
drv display-power off session
sleep 0.5
drv move 0 300 + hold 1000 cursor 0,300
drv session lock + display-power on session
drv hold 1000 cursor 0,300

step "the unlock ends the last reason: it wraps"
drv session unlock
drv wait 600 cursor 1022,300
settle

step "a dimmed display is on: the pause ends with it"
drv display-power off session
sleep 0.5
drv move 0 300 + hold 1000 cursor 0,300
drv display-power dimmed session
drv wait 600 cursor 1022,300
settle

step "a switch changed while locked is honoured on the unlock"
drv session lock
sleep 0.5
drv click Command10 + wait 1000 text LabelWrap 'Mouse Wrap is Off' + click Command20 \
  + wait 1000 text LabelWrap 'Mouse Wrap is On' + move 1023 300 + hold 1000 cursor 1023,300
drv session unlock
drv wait 600 cursor 1,300
