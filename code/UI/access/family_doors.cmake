# Door control: the door form, its device tree and what the door, zone and partition
# tables share; appended to UI_ACCESS_SOURCES.
list(APPEND UI_ACCESS_SOURCES
    access_ctrl_chn_form.cpp
    access_ctrl_chn_form.h
    access_ctrl_chn_form.ui
    access_ctrl_panel.cpp
    access_ctrl_panel.h
    access_point_rows.cpp
    access_point_rows.h
)
