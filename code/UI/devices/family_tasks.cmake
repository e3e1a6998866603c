# Task threads of the device pages; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    dev_add_thread.cpp
    dev_add_thread.h
    dev_delete_thread.cpp
    dev_delete_thread.h
)
