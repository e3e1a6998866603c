# Tests of the alarm pop-up window, its alarm list and alarm mail, and the home page.
halvern_test(tst_pop_alarm_list SOURCES tst_pop_alarm_list.cpp LIBS ui_shell)
halvern_test(tst_frame_pop SOURCES tst_frame_pop.cpp LIBS ui_shell)
halvern_test(tst_custom_form SOURCES tst_custom_form.cpp LIBS ui_shell)
# Screenshots of the home page and the alarm pop-up window, kept under artifacts/.
halvern_test(tst_alarm_pop_screens SOURCES tst_alarm_pop_screens.cpp LIBS ui_shell halvern_testsupport_screen XVFB)
target_compile_definitions(tst_alarm_pop_screens INTERFACE
    HALVERN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
