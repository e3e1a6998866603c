# The pane's actions and their dialogs on the simulated site.
halvern_test(tst_pane_dialogs SOURCES tst_pane_dialogs.cpp LIBS ui_video HalvernSvcControl)
halvern_test(tst_pane_actions SOURCES tst_pane_actions.cpp LIBS ui_video HalvernSvcControl XVFB)
halvern_test(tst_manual_snap SOURCES tst_manual_snap.cpp LIBS ui_video HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_manual_snap INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_manual_snap halvern_runtime_files)
set_target_properties(tst_pane_dialogs tst_pane_actions tst_manual_snap PROPERTIES
    AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/video)
