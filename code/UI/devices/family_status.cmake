# Device status window and disk distribution table; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    dev_disk_table_view.cpp
    dev_disk_table_view.h
    dev_status_bean.cpp
    dev_status_bean.h
    dev_status_table_view.cpp
    dev_status_table_view.h
    dev_status_view_delegate.cpp
    dev_status_view_delegate.h
    disk_distribute_delegate.cpp
    disk_distribute_delegate.h
    encode_dev_status_model_ex.cpp
    encode_dev_status_model_ex.h
    refresh_status_thread.cpp
    refresh_status_thread.h
    status_window.cpp
    status_window.h
    status_window.ui
)
