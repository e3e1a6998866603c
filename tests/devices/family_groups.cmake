# Tests of the camera groups, the import dialog and the device management page.
foreach(case tst_dev_groups tst_group_import)
    halvern_test(${case} SOURCES ${case}.cpp dev_fixture.h group_fixture.h LIBS ui_devices)
endforeach()
halvern_test(tst_dev_manage_form SOURCES tst_dev_manage_form.cpp dev_fixture.h group_fixture.h LIBS ui_cloud)
halvern_test(tst_dev_groups_screens SOURCES tst_dev_groups_screens.cpp dev_fixture.h group_fixture.h
    LIBS ui_cloud halvern_testsupport_screen XVFB)
target_compile_definitions(tst_dev_groups_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_dev_groups_screens halvern_runtime_files)
