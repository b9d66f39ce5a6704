# Every caption of the main window fits its box, at 100 % and at 150 %
# scaling (144 DPI), in Wine's dialog font (Tahoma, wider than the MS Sans
# Serif the layout was drawn for): a caption that would be cut off got a
# smaller font of its own, or wraps. Places and sizes stay the table's.
check_fits() {  # check_fits <dpi>
    step "$1 DPI: every control fits, every control where the table puts it"
    drv wait 3000 fits-all + wait 1000 scaled Check4 "$1" + wait 1000 scaled Check1 "$1" + wait 1000 scaled LabelQQ "$1"
    drv show fits Check7 + show fits Check1 + show fits Check4 + show fits Check2 + show fits Label49
    screenshot "captions_${1}dpi"
    step "$1 DPI: both states of both status labels fit"
    drv click Command20 + wait 2000 text LabelWrap 'Mouse Wrap is On' + click Command9 \
      + wait 2000 text LabelFocus 'Auto Focusing is Disabled' + wait 2000 fits-all
    drv click Command10 + wait 2000 text LabelWrap 'Mouse Wrap is Off' + click Command1 \
      + wait 2000 text LabelFocus 'Auto Focusing is Enabled' + wait 2000 fits-all
}

start_shown
check_fits 96

step "again at 144 DPI"
drv menu Exit + wait 5000 window @main absent
system_dpi 144
start_shown
check_fits 144
