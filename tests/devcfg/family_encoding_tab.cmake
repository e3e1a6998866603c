# Tests of the configuration dialog's Encoding tab: its tables, the tab against the
# stand-in, and its screenshots.
halvern_test(tst_encode_rules SOURCES tst_encode_rules.cpp LIBS ui_devcfg)
halvern_test(tst_encode_tab SOURCES tst_encode_tab.cpp cfg_fixture.h LIBS ui_devcfg)
halvern_test(tst_encode_tab_screens SOURCES tst_encode_tab_screens.cpp cfg_fixture.h
    LIBS ui_devcfg halvern_testsupport_screen XVFB)
target_compile_definitions(tst_encode_tab_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_encode_tab_screens halvern_runtime_files)
