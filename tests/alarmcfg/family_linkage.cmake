# The alarm linkage editor, its trigger-action table and the alarm configuration page.
halvern_test(tst_alarm_linkage SOURCES tst_alarm_linkage.cpp alarmcfg_fixture.h LIBS ui_alarmcfg HalvernSvcControl)
target_include_directories(tst_alarm_linkage INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
# The page in the main window on a real X server with the shipped style sheet.
halvern_test(tst_alarm_linkage_screen SOURCES tst_alarm_linkage_screen.cpp
    LIBS ui_shell ui_alarmcfg HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_alarm_linkage_screen INTERFACE ${CMAKE_SOURCE_DIR}/tests/shell)
target_compile_definitions(tst_alarm_linkage_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_alarm_linkage_screen halvern_runtime_files)
