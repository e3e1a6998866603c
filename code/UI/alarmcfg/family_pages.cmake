# The alarm configuration page; appended to UI_ALARMCFG_SOURCES.
list(APPEND UI_ALARMCFG_SOURCES
    vex_alarm_config_form.cpp
    vex_alarm_config_form.h
    vex_alarm_config_form.ui
)
