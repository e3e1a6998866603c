# Alarm source trees, alarm input settings, link source picker and copy dialog.
list(APPEND UI_ALARMCFG_SOURCES
    alarm_link_capability.cpp
    alarm_link_capability.h
    alarm_cfg_camera_panel.cpp
    alarm_cfg_camera_panel.h
    alarm_cfg_device_panel.cpp
    alarm_cfg_device_panel.h
    alarm_input.cpp
    alarm_input.h
    alarm_input.ui
    add_alarm_source_dlg.cpp
    add_alarm_source_dlg.h
    add_alarm_source_dlg.ui
    copy_alarm_cfg_dlg.cpp
    copy_alarm_cfg_dlg.h
    copy_alarm_cfg_dlg.ui
)
