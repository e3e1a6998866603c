# Tests of the decoding-device page and the decoder dialog.
halvern_test(tst_dev_decoder SOURCES tst_dev_decoder.cpp dev_fixture.h LIBS ui_devices)
halvern_test(tst_dev_decoder_screens SOURCES tst_dev_decoder_screens.cpp dev_fixture.h
    LIBS ui_devices halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_decoder_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_decoder_screens halvern_runtime_files)
