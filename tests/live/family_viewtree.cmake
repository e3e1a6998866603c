# The saved-view tree panel and the sequence interval dialog against the stand-in.
halvern_test(tst_view_panel SOURCES tst_view_panel.cpp view_panel_fixture.h live_fixture.h
    LIBS ui_live HalvernSvcControl)
target_include_directories(tst_view_panel INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
halvern_test(tst_multi_seq_edit_dlg SOURCES tst_multi_seq_edit_dlg.cpp LIBS ui_live)
target_compile_definitions(tst_multi_seq_edit_dlg INTERFACE HALVERN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The panel over the demo views with the shipped style sheet, kept as a PNG under the build tree.
halvern_test(tst_view_panel_screen SOURCES tst_view_panel_screen.cpp view_panel_fixture.h
    LIBS ui_live HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_view_panel_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_view_panel_screen halvern_runtime_files)
