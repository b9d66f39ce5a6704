# Help > About: five lines, the second empty, captioned with the product.
start_shown
drv menu About + wait 3000 msgbox~ '^Tavorin 2\.1\r\n\r\nWritten By: .+\r\nEmail: .+\r\nWeb Site: .+$'
screenshot about_box
drv msgbox-ok + wait 1000 nomsgbox + wait 1000 window @main visible
