# The alarm history: its table, type and user pickers, detail and sub-type dialogs,
# the history page with its CSV export; appended to UI_ALARM_SOURCES.
list(APPEND UI_ALARM_SOURCES
    alarm_history_delegate.cpp
    alarm_history_delegate.h
    alarm_history_model_ex.cpp
    alarm_history_model_ex.h
    alarm_record_history.cpp
    alarm_record_history.h
    alarm_record_history.ui
    alarm_record_history_detail_info_dlg.cpp
    alarm_record_history_detail_info_dlg.h
    alarm_record_history_detail_info_dlg.ui
    alarm_record_history_view_ex.cpp
    alarm_record_history_view_ex.h
    alarm_sub_type.cpp
    alarm_sub_type.h
    alarm_sub_type.ui
    alarm_type_combo_box.cpp
    alarm_type_combo_box.h
)
