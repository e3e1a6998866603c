# The view editor dialog and its channel tree against the stand-in; under a real X server
# with the shipped style sheet, kept as a PNG under the build tree.
halvern_test(tst_view_config_dlg SOURCES tst_view_config_dlg.cpp view_editor_fixture.h
    LIBS ui_live HalvernSvcControl)
halvern_test(tst_view_config_dlg_screen SOURCES tst_view_config_dlg_screen.cpp view_editor_fixture.h
    LIBS ui_live HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_view_config_dlg_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
foreach(case tst_view_config_dlg tst_view_config_dlg_screen)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
    # The sequence tree sorts by the readings table read from res/ beside the program.
    add_dependencies(${case} halvern_test_readings)
endforeach()
