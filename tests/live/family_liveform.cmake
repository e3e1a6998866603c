# The live page offscreen, and in the main window under a real X server (full screen and
# a screenshot kept under the build tree).
halvern_test(tst_live_form SOURCES tst_live_form.cpp live_form_fixture.h live_grid_fixture.h
    LIBS ui_shell ui_live HalvernSvcControl)
target_include_directories(tst_live_form INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
halvern_test(tst_live_form_screen SOURCES tst_live_form_screen.cpp live_form_fixture.h live_grid_fixture.h
    LIBS ui_shell ui_live HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_live_form_screen INTERFACE ${CMAKE_SOURCE_DIR}/tests/shell)
target_compile_definitions(tst_live_form_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_live_form_screen halvern_runtime_files)
