# The view editor's layout bar and panes; drops use the device and sequence trees' payloads.
halvern_test(tst_view_layout SOURCES tst_view_layout.cpp LIBS ui_live)
halvern_test(tst_view_config_pane SOURCES tst_view_config_pane.cpp live_fixture.h LIBS ui_live HalvernSvcControl)
target_include_directories(tst_view_config_pane INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
# A few panes with the shipped style sheet, kept as a PNG under the build tree.
halvern_test(tst_view_config_pane_screen SOURCES tst_view_config_pane_screen.cpp
    LIBS ui_live HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_view_config_pane_screen INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
target_compile_definitions(tst_view_config_pane_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_view_config_pane_screen halvern_runtime_files)
