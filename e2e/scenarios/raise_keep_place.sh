# RaiseOnFollow "0": one notepad half over another. The pointer on the lower
# one's visible part gives it the keyboard and the typed text lands there,
# while the upper one stays above it, in the z-order and on the screen; a
# click raises a window as always.
# (Wine never raises a click on the window that has the keyboard already,
# with or without this program: the click here comes as the pointer arrives.
# Wine also raises an activated window once more 10-25 ms after the request,
# and its X11 driver shows a window moved behind another where it was: the
# program's looks after the follow, 20 ms apart, put the windows above back
# on top, so the checks start once the follow has settled.)
seed options/RaiseOnFollow=0
# The screen itself, not only the z-order: the colour at a spot of a screenshot.
pixel_is() {
    local got
    got=$(convert "$RESULTS/$1.png" -format "%[pixel:p{$2,$3}]" info:)
    echo "pixel $2,$3 of $1: $got (wanted $4)"
    [[ $got == "$4" ]]
}

start_shown
notepads a@20,380,500,330 b@300,400,500,330

step "the pointer on B: B has the keyboard and lies above A"
drv place 'b.txt - Notepad' top + move 700 600 + wait 1500 fg 'b.txt - Notepad' \
  + wait 1000 above 'b.txt - Notepad' 'a.txt - Notepad'

step "onto A's visible part: A gets the keyboard, B stays above it"
drv move 150 600 + wait 1500 fg 'a.txt - Notepad' + sleep 300 + hold 1000 above 'b.txt - Notepad' 'a.txt - Notepad'
screenshot a_under_b
# B's title bar (inactive: grey) lies over A's document there, and A's own
# title bar (active: blue) shows where B leaves it.
pixel_is a_under_b 400 410 'srgb(128,128,128)'
pixel_is a_under_b 100 392 'srgb(30,90,150)'
drv sleep 400 + typein alpha + edit-has 'a.txt - Notepad' alpha + edit-lacks 'b.txt - Notepad' alpha \
  + hold 500 above 'b.txt - Notepad' 'a.txt - Notepad'

step "from B again, a click on A as the pointer reaches it: A rises and stays up"
drv move 700 600 + wait 1500 fg 'b.txt - Notepad' + sleep 300 + clickat 150 600 \
  + wait 1500 above 'a.txt - Notepad' 'b.txt - Notepad' + hold 1000 above 'a.txt - Notepad' 'b.txt - Notepad' \
  + wait 500 fg 'a.txt - Notepad'
