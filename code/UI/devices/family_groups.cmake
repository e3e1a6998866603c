# Camera groups: the group list, the cameras of a group and the import dialog; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    dev_manage_group.cpp
    dev_manage_group.h
    dev_manage_group.ui
    dev_manage_widget_group.cpp
    dev_manage_widget_group.h
    dev_manage_widget_group.ui
    event_copies.h
    group_dev_model_ex.cpp
    group_dev_model_ex.h
    group_import.cpp
    group_names.cpp
    group_names.h
    group_import.h
    group_import.ui
    group_show_dev.cpp
    group_show_dev.h
    group_show_dev.ui
)
