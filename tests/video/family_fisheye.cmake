# The fisheye panel: choices and their signal, refreshes, styles, dragging; its picture
# on an X screen with the shipped style sheet is kept with the others.
halvern_test(tst_fisheye_ex SOURCES tst_fisheye_ex.cpp LIBS ui_video halvern_testsupport_screen XVFB)
target_compile_definitions(tst_fisheye_ex INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_fisheye_ex halvern_runtime_files)
