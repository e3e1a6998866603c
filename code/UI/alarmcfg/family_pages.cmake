# Pages of this area (placeholders until built); appended to UI_ALARMCFG_SOURCES.
list(APPEND UI_ALARMCFG_SOURCES
    vex_alarm_config_form.cpp
    vex_alarm_config_form.h
)
