# Tests of the device status window and the disk distribution table.
foreach(case tst_dev_status_table tst_dev_status_window tst_dev_disk_table)
    halvern_test(${case} SOURCES ${case}.cpp LIBS ui_devices HalvernSvcControl)
endforeach()
halvern_test(tst_dev_status_screens SOURCES tst_dev_status_screens.cpp
    LIBS ui_devices halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_status_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_status_screens halvern_runtime_files)
