# The latest alarm list, the acknowledge dialog, the level selectors and the alarm
# snapshot pictures with their link panel; appended to UI_ALARM_SOURCES.
list(APPEND UI_ALARM_SOURCES
    alarm_level_check.cpp
    alarm_level_check.h
    alarm_level_check.ui
    alarm_record_confirm_dlg.cpp
    alarm_record_confirm_dlg.h
    alarm_record_confirm_dlg.ui
    alarm_record_latest.cpp
    alarm_record_latest.h
    alarm_record_latest.ui
    alarm_record_link_action.cpp
    alarm_record_link_action.h
    alarm_record_link_action.ui
    alarm_record_link_picture.cpp
    alarm_record_link_picture.h
    alarm_record_link_picture.ui
    alarm_record_link_picture_ctrl.cpp
    alarm_record_link_picture_ctrl.h
    alarm_record_link_picture_ctrl.ui
    alarm_record_link_picture_panel.cpp
    alarm_record_link_picture_panel.h
    alarm_record_link_picture_panel.ui
)
