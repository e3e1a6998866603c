# The plan wizard's basic info step and link action panels, and the stand-in's plan
# templates and plan names.
halvern_test(tst_alarm_plan_store SOURCES tst_alarm_plan_store.cpp LIBS HalvernSvcControl)
# The sound-text edit's middle-button paste needs a real X server.
halvern_test(tst_alarm_plan_info SOURCES tst_alarm_plan_info.cpp LIBS ui_alarmcfg HalvernSvcControl XVFB)
set_target_properties(tst_alarm_plan_info PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/alarmcfg)
halvern_test(tst_alarm_link_panels SOURCES tst_alarm_link_panels.cpp LIBS ui_alarmcfg HalvernSvcControl)
target_include_directories(tst_alarm_link_panels INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
