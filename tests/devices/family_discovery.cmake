# Tests of online device discovery.
foreach(case tst_dev_discovery_dialogs tst_dev_search_form)
    halvern_test(${case} SOURCES ${case}.cpp dev_fixture.h LIBS ui_devices)
endforeach()
halvern_test(tst_dev_discovery_screens SOURCES tst_dev_discovery_screens.cpp dev_fixture.h
    LIBS ui_devices halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_discovery_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_discovery_screens halvern_runtime_files)
