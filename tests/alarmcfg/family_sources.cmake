# Alarm source trees, the alarm input panel, the link source picker and the copy dialog
# over small sites of the stand-in.
foreach(case tst_alarm_source_trees tst_alarm_input tst_alarm_source_dialogs)
    halvern_test(${case} SOURCES ${case}.cpp alarmcfg_fixture.h LIBS ui_alarmcfg HalvernSvcControl)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
endforeach()
# The stand-in's alarm inputs and their stored settings.
halvern_test(tst_alarm_input_store SOURCES tst_alarm_input_store.cpp LIBS HalvernSvcControl)
# The trees, the panel and both dialogs on a real X server with the shipped style sheet.
halvern_test(tst_alarmcfg_screens SOURCES tst_alarmcfg_screens.cpp alarmcfg_fixture.h
    LIBS ui_alarmcfg HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_alarmcfg_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
target_compile_definitions(tst_alarmcfg_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_alarmcfg_screens halvern_runtime_files)
# The plan wizard's sub-type dialog, selected source list and alarm source step.
halvern_test(tst_alarm_plan_sources SOURCES tst_alarm_plan_sources.cpp alarmcfg_fixture.h
    LIBS ui_alarmcfg HalvernSvcControl)
target_include_directories(tst_alarm_plan_sources INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
set_target_properties(tst_alarm_plan_sources PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/alarmcfg)
