# Alarm plans: the linkage step, the plan wizard, the plan list and the plan page.
list(APPEND UI_ALARMCFG_SOURCES
    alarm_config_link_action.cpp
    alarm_config_link_action.h
    alarm_config_link_action.ui
    alarm_config_dialog.cpp
    alarm_config_dialog.h
    alarm_config_dialog.ui
    alarm_config_plan.cpp
    alarm_config_plan.h
    alarm_config_plan.ui
    alarm_config_form.cpp
    alarm_config_form.h
    alarm_config_form.ui
    list_tool_icons.h
)
