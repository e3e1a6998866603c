# The alarm linkage editor with its trigger-action table; appended to UI_ALARMCFG_SOURCES.
list(APPEND UI_ALARMCFG_SOURCES
    alarm_config_link_cfg.cpp
    alarm_config_link_cfg.h
    alarm_config_link_cfg.ui
    alarm_config_link_table.cpp
)
