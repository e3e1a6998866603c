# Pages of this area (placeholders until built); appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    dev_manage_form.cpp
    dev_manage_form.h
)
