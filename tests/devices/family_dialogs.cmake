# Tests of the device dialogs.
foreach(case tst_dev_encode_info tst_dev_edit_dlg tst_dev_select_group)
    halvern_test(${case} SOURCES ${case}.cpp dev_fixture.h LIBS ui_devices)
endforeach()
halvern_test(tst_dev_dialog_screens SOURCES tst_dev_dialog_screens.cpp dev_fixture.h
    LIBS ui_devices halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_dialog_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_dialog_screens halvern_runtime_files)
