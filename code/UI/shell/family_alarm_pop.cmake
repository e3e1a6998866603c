# The alarm pop-up window with its alarm list and alarm mail, and the home page;
# appended to UI_SHELL_SOURCES.
list(APPEND UI_SHELL_SOURCES
    custom_form.cpp
    custom_form.h
    custom_form.ui
    frame_pop.cpp
    frame_pop.h
    frame_pop.ui
    pop_alarm_list.cpp
    pop_alarm_list.h
    pop_alarm_list.ui
    send_email_thread.cpp
    send_email_thread.h
)
# The alarm list builds on the alarm table of the alarm area.
cmake_language(DEFER CALL target_link_libraries ui_shell PUBLIC ui_alarm)
