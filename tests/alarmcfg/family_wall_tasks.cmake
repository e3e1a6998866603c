# Alarm-to-wall tasks: the stand-in's task store; the task editor on the wall canvas
# (under a real X server); the task tree, the plan wizard's wall step and the task list;
# screenshots with the shipped style sheet.
halvern_test(tst_alarm_task_store SOURCES tst_alarm_task_store.cpp LIBS HalvernSvcControl)
halvern_test(tst_alarm_task_editor SOURCES tst_alarm_task_editor.cpp wall_task_fixture.h
    LIBS ui_alarmcfg HalvernSvcControl XVFB)
set_target_properties(tst_alarm_task_editor PROPERTIES AUTOUIC_SEARCH_PATHS
    "${CMAKE_SOURCE_DIR}/code/UI/alarmcfg;${CMAKE_SOURCE_DIR}/code/UI/wall")
halvern_test(tst_alarm_task_lists SOURCES tst_alarm_task_lists.cpp wall_task_fixture.h
    LIBS ui_alarmcfg HalvernSvcControl)
set_target_properties(tst_alarm_task_lists PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/alarmcfg)
halvern_test(tst_alarm_task_screens SOURCES tst_alarm_task_screens.cpp
    LIBS ui_alarmcfg HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_alarm_task_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_alarm_task_screens halvern_runtime_files)
