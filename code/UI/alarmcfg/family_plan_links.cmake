# Alarm plan wizard: the basic info step with its sound-text edit, and the link action
# panels (live view, goto preset, alarm output) with their channel trees.
list(APPEND UI_ALARMCFG_SOURCES
    sound_text_edit.cpp
    sound_text_edit.h
    alarm_config_link_info.cpp
    alarm_config_link_info.h
    alarm_config_link_info.ui
    link_channel_panel.cpp
    link_channel_panel.h
    link_action_table.cpp
    link_action_table.h
    alarm_config_link_live.cpp
    alarm_config_link_live.h
    alarm_config_link_live.ui
    alarm_config_link_preset.cpp
    alarm_config_link_preset.h
    alarm_config_link_preset.ui
    alarm_config_link_switch.cpp
    alarm_config_link_switch.h
    alarm_config_link_switch.ui
)
