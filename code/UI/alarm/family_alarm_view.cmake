# The alarm-linked live view window and its two tables; appended to UI_ALARM_SOURCES.
list(APPEND UI_ALARM_SOURCES
    alarm_link_dev_model_ex.cpp
    alarm_link_dev_model_ex.h
    alarm_src_dev_model_ex.cpp
    alarm_src_dev_model_ex.h
    alarm_view_widget.cpp
    alarm_view_widget.h
    alarm_view_widget.ui
)
