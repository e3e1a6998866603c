# The alarm records page and the alarm table shared by the alarm lists; appended to UI_ALARM_SOURCES.
list(APPEND UI_ALARM_SOURCES
    alarm_delegate.cpp
    alarm_delegate.h
    alarm_record_form.cpp
    alarm_record_form.h
    alarm_record_form.ui
    alarm_record_model_ex.cpp
    alarm_record_model_ex.h
    alarm_record_view_ex.cpp
    alarm_record_view_ex.h
)
