# Alarm plan wizard: the sub-type dialog, the selected source list and the source step.
list(APPEND UI_ALARMCFG_SOURCES
    alarm_config_sub_type.cpp
    alarm_config_sub_type.h
    alarm_config_sub_type.ui
    alarm_config_src_list.cpp
    alarm_config_src_list.h
    alarm_config_src_list.ui
    alarm_config_source.cpp
    alarm_config_source.h
    alarm_config_source.ui
)
