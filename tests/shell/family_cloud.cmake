# The cloud-device list; the login dialog's modes driven by the main window; the real
# program logging in through the cloud tab under Xvfb.
halvern_test(tst_login_cloud_device SOURCES tst_login_cloud_device.cpp LIBS ui_shell HalvernSvcControl)
halvern_test(tst_login_modes SOURCES tst_login_modes.cpp LIBS ui_shell HalvernSvcControl Qt5::Sql)
# A main window per case: more than 300 s sanitized on two busy cores.
set_tests_properties(tst_login_modes PROPERTIES TIMEOUT 900)
halvern_test(tst_program_cloud_login SOURCES tst_program_cloud_login.cpp LIBS HalvernSvcControl Qt5::Widgets XVFB)
target_compile_definitions(tst_program_cloud_login INTERFACE HALVERN_CLIENT_PATH="$<TARGET_FILE:HalvernClient>"
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_program_cloud_login HalvernClient)
halvern_test(tst_login_cloud_screens SOURCES tst_login_cloud_screens.cpp
    LIBS ui_shell HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_login_cloud_screens INTERFACE
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
