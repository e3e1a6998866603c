# The OSD page of the configuration dialog, and its preview with areas on a real X server.
halvern_test(tst_dev_osd_page SOURCES tst_dev_osd_page.cpp cfg_fixture.h LIBS ui_devcfg)
halvern_test(tst_dev_osd_screens SOURCES tst_dev_osd_screens.cpp cfg_fixture.h
    LIBS ui_devcfg halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_osd_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_osd_screens halvern_runtime_files)
