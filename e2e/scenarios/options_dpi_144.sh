# The Options window at a system DPI of 144 (150 %): laid out at that DPI,
# every caption in full, and the whole window on the 1024x768 screen.
system_dpi 144
start_shown

step "opened at 144 DPI: every caption fits its control"
drv menu OptionsItem + wait 2000 window 'Tavorin Options' visible + wait 1000 fg 'Tavorin Options' + sleep 500
screenshot options_144dpi
args=()
for ctl in LabelFocus LabelTop LabelBack LabelPin LabelUnpin LabelWrap LabelPark ClearFocus LabelSuspend \
           AcrossMonitors MouseFollowsFocus LabelIgnore AddProgram RemoveProgram LabelCorner LabelPush \
           WrapSkipTaskbar ParkOnPointerMonitor CloseOptions FrameHotkeys FrameFollow FrameWrap; do
  args+=(+ wait 1000 fits "opt:$ctl")
done
drv "${args[@]:1}"

step "the keyboard works there too, and Esc closes it"
drv wait 1000 focus opt:CloseOptions + keys tab + wait 1000 focus opt:KeyFocus + keys tab + wait 1000 focus opt:ClearFocus + keys alt+y + wait 1000 check opt:MouseFollowsFocus 1 \
  + wait 1000 reg options MouseFollowsFocus 1 + keys esc + wait 1000 window 'Tavorin Options' hidden
