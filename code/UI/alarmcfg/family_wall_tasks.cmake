# Alarm-to-wall tasks: the task list, the task editor with its channel tree, the task
# tree and the plan wizard's wall step.
list(APPEND UI_ALARMCFG_SOURCES
    alarm_config_wall.cpp
    alarm_config_wall.h
    alarm_config_wall.ui
    alarm_config_wall_dlg.cpp
    alarm_config_wall_dlg.h
    alarm_config_wall_dlg.ui
    wall_task_chn_panel.h
    alarm_task_panel.cpp
    alarm_task_panel.h
    alarm_task_panel.ui
    alarm_config_link_wall.cpp
    alarm_config_link_wall.h
    alarm_config_link_wall.ui
)
