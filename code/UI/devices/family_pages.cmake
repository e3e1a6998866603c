# The device management page, its group tab and the cloud page hook; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    dev_batch_menu.cpp
    dev_batch_menu.h
    dev_cloud_hook.h
    dev_manage_form.cpp
    dev_manage_form.h
    dev_manage_form.ui
)
