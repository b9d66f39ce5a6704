# A system DPI of 144 (150 %): the window is laid out at that DPI, and wrap
# and parking work in real pixels (1024x768), not in scaled ones.
system_dpi 144
start_shown
screenshot main_window_144dpi

step "the window and its controls at 144 DPI"
drv wait 1000 scaled @main 144 + wait 1000 scaled Frame2 144 + wait 1000 scaled Check2 144 \
  + wait 1000 scaled Text2 144 + wait 1000 scaled Command20 144 + wait 1000 screen 1024x768

step "wrap lands on real pixels"
drv click Command20 + wait 1000 text LabelWrap 'Mouse Wrap is On'
drv move 0 300 + wait 400 cursor 1022,300
drv move 1023 300 + wait 400 cursor 1,300
drv move 400 767 + wait 400 cursor 400,1
drv click Command10 + wait 1000 text LabelWrap 'Mouse Wrap is Off'

# The window now reaches (996,689): the pointer rests below it, since a warp
# of the program that starts over another window is bent by Wine (see README).
# Parking on and every step after it in one run of the driver: a pointer
# resting between two runs would be parked from there (see e2e/README.md).
step "parking goes to the real corner, and 200 real pixels above it"
drv type Text2 1 Text7777 + click Check2 + wait 1000 check Check2 1 \
  + move 500 720 + wait 1800 --min 1000 cursor 1023,767 + move 400 710 + wait 400 cursor 500,720 \
  + click Check5 + wait 1000 check Check5 1 \
  + move 500 720 + wait 1800 --min 1000 cursor 1023,568 + move 400 710 + wait 400 cursor 500,720
