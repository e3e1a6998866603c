# The alarm history: the stand-in's alarm queries, the history page with its table,
# pickers, dialogs and CSV export.
halvern_test(tst_alarm_query SOURCES tst_alarm_query.cpp LIBS HalvernSvcControl)
halvern_test(tst_alarm_history SOURCES tst_alarm_history.cpp LIBS ui_alarm HalvernSvcControl)
halvern_test(tst_alarm_pickers SOURCES tst_alarm_pickers.cpp LIBS ui_alarm HalvernSvcControl)
# The page's form, for its widgets.
set_target_properties(tst_alarm_history PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/alarm)
# The history tab and its dialogs under Xvfb with the shipped style sheet, kept as PNGs.
halvern_test(tst_alarm_history_screens SOURCES tst_alarm_history_screens.cpp
    LIBS ui_alarm HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_alarm_history_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_alarm_history_screens halvern_runtime_files)
# History and Latest of an operator whose rights a second program narrows.
halvern_test(tst_alarm_rights_elsewhere SOURCES tst_alarm_rights_elsewhere.cpp LIBS ui_alarm HalvernSvcControl)
set_target_properties(tst_alarm_rights_elsewhere PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/alarm)
add_dependencies(tst_alarm_rights_elsewhere halvern_runtime_files)
