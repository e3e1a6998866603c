# The alarm-linked live view window (a placeholder until built); appended to UI_ALARM_SOURCES.
list(APPEND UI_ALARM_SOURCES
    alarm_view_widget.cpp
    alarm_view_widget.h
)
