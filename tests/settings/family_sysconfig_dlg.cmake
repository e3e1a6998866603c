# Tests of the client configuration dialog and its alarm, time-sync, e-mail and
# maintenance pages.
halvern_test(tst_sysconfig_dlg_pages SOURCES tst_sysconfig_dlg_pages.cpp sysconfig_fixture.h LIBS ui_settings)
set_target_properties(tst_sysconfig_dlg_pages PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/settings)
halvern_test(tst_sysconfig_dlg SOURCES tst_sysconfig_dlg.cpp sysconfig_fixture.h LIBS ui_settings)
set_target_properties(tst_sysconfig_dlg PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/settings)
halvern_test(tst_sysconfig_dlg_screens SOURCES tst_sysconfig_dlg_screens.cpp sysconfig_fixture.h
    LIBS ui_settings halvern_testsupport_screen XVFB)
target_compile_definitions(tst_sysconfig_dlg_screens INTERFACE HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
set_target_properties(tst_sysconfig_dlg_screens PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/settings)
add_dependencies(tst_sysconfig_dlg_screens halvern_runtime_files)
