# Tests of the alarm pop-up window, its alarm list and alarm mail, and the home page.
halvern_test(tst_pop_alarm_list SOURCES tst_pop_alarm_list.cpp LIBS ui_shell)
halvern_test(tst_frame_pop SOURCES tst_frame_pop.cpp LIBS ui_shell)
halvern_test(tst_custom_form SOURCES tst_custom_form.cpp LIBS ui_shell)
