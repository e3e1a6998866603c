# The stand-in's alarm-view events and second ids, and the alarm-linked live view window
# with its two tables against the stand-in and its media engine.
halvern_test(tst_alarm_sim_ops SOURCES tst_alarm_sim_ops.cpp LIBS HalvernSvcControl)
halvern_test(tst_alarm_view_widget SOURCES tst_alarm_view_widget.cpp alarm_view_fixture.h
    LIBS ui_alarm HalvernSvcControl)
target_include_directories(tst_alarm_view_widget INTERFACE ${CMAKE_SOURCE_DIR}/tests/live)
# The window with decoded video, its layout chooser and full screen, kept as PNGs.
halvern_test(tst_alarm_view_screens SOURCES tst_alarm_view_screens.cpp alarm_view_fixture.h
    LIBS ui_alarm HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_alarm_view_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/live)
target_compile_definitions(tst_alarm_view_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_alarm_view_screens halvern_runtime_files)
# The real program showing the window for a four-link alarm, its picture kept.
halvern_test(tst_program_alarm_view SOURCES tst_program_alarm_view.cpp
    LIBS HalvernSvcControl halvern_testsupport_screen Qt5::Widgets XVFB)
target_compile_definitions(tst_program_alarm_view INTERFACE HALVERN_CLIENT_PATH="$<TARGET_FILE:HalvernClient>"
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_program_alarm_view HalvernClient)
# Alarms of one site in two programs on its data folder, and the manual alarm's type.
halvern_test(tst_alarm_sites SOURCES tst_alarm_sites.cpp LIBS ui_alarm HalvernSvcControl)
add_dependencies(tst_alarm_sites halvern_runtime_files)
