# The alarm-host page: its partition and zone forms and their device tree; appended to
# UI_ACCESS_SOURCES.
list(APPEND UI_ACCESS_SOURCES
    alarm_host_chn_form.cpp
    alarm_host_chn_form.h
    alarm_host_chn_form.ui
    alarm_host_ctrl_panel.cpp
    alarm_host_ctrl_panel.h
    alarm_host_form.cpp
    alarm_host_form.h
    alarm_host_form.ui
    alarm_host_group_form.cpp
    alarm_host_group_form.h
    alarm_host_group_form.ui
)
