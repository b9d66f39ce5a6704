# The bare desktop is never given the keyboard (keys typed there would select,
# open or delete its files); Wine's virtual desktop window has a title, so
# following would otherwise take it. The notepad keeps the typing.
start_shown
notepads a@20,480,300,220

step "on A, then onto the bare desktop: A keeps the keyboard and the typing"
drv move 170 600 + wait 1500 fg 'a.txt - Notepad' + move 700 620 + hold 1200 fg 'a.txt - Notepad' \
  + typein kept + edit-has 'a.txt - Notepad' kept
