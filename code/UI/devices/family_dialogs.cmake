# Device dialogs; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    dev_credentials.h
    dev_encode_info.cpp
    dev_encode_info.h
    dev_encode_info.ui
    dev_encode_manage_edit_dlg.cpp
    dev_encode_manage_edit_dlg.h
    dev_encode_manage_edit_dlg.ui
    dev_select_group_dlg.cpp
    dev_select_group_dlg.h
    dev_select_group_dlg.ui
)
