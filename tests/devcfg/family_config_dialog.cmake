# Tests of the device configuration dialog and its preview widget.
foreach(case tst_dev_encode_cfg tst_video_widget)
    halvern_test(${case} SOURCES ${case}.cpp cfg_fixture.h LIBS ui_devcfg)
endforeach()
halvern_test(tst_dev_cfg_screens SOURCES tst_dev_cfg_screens.cpp cfg_fixture.h
    LIBS ui_devices halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_cfg_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_cfg_screens halvern_runtime_files)
