# The access-control page over the door, records and personnel tabs; appended to
# UI_ACCESS_SOURCES.
list(APPEND UI_ACCESS_SOURCES
    access_ctrl_form.cpp
    access_ctrl_form.h
    access_ctrl_form.ui
)
