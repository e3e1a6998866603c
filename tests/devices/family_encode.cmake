# Tests of the encoding-device page and its table.
foreach(case tst_dev_encode_table tst_dev_encode)
    halvern_test(${case} SOURCES ${case}.cpp dev_fixture.h LIBS ui_devices)
endforeach()
halvern_test(tst_dev_encode_screens SOURCES tst_dev_encode_screens.cpp dev_fixture.h
    LIBS ui_devices halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_encode_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_encode_screens halvern_runtime_files)
# The page and its edit dialog while a second program on the data folder changes the devices.
halvern_test(tst_dev_other_program SOURCES tst_dev_other_program.cpp dev_fixture.h LIBS ui_devices HalvernSvcControl)
add_dependencies(tst_dev_other_program halvern_runtime_files)
