# The stand-in's alarm plans.
halvern_test(tst_alarm_plan_ops SOURCES tst_alarm_plan_ops.cpp LIBS HalvernSvcControl)
# The plan wizard with its linkage step, the plan list and the plan page.
foreach(case tst_alarm_plan_wizard tst_alarm_plan_list)
    halvern_test(${case} SOURCES ${case}.cpp LIBS ui_alarmcfg HalvernSvcControl)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/shell)
    set_target_properties(${case} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/alarmcfg)
endforeach()
# The wizard's steps and the plan page with the shipped style sheet on a real X server.
halvern_test(tst_alarm_plan_screens SOURCES tst_alarm_plan_screens.cpp
    LIBS ui_alarmcfg HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_alarm_plan_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_alarm_plan_screens halvern_runtime_files)
# The plan page while a second program on the data folder stores plans and tasks.
halvern_test(tst_alarmcfg_other_program SOURCES tst_alarmcfg_other_program.cpp LIBS ui_alarmcfg HalvernSvcControl)
target_include_directories(tst_alarmcfg_other_program INTERFACE ${CMAKE_SOURCE_DIR}/tests/shell)
add_dependencies(tst_alarmcfg_other_program halvern_runtime_files)
