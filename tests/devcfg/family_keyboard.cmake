# The network keyboard page.
halvern_test(tst_keyboard_page SOURCES tst_keyboard_page.cpp LIBS ui_devcfg)
halvern_test(tst_keyboard_screens SOURCES tst_keyboard_screens.cpp LIBS ui_devices halvern_testsupport_screen XVFB)
target_compile_definitions(tst_keyboard_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_keyboard_screens halvern_runtime_files halvern_translations)
