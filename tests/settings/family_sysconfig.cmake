# Tests of the settings pages: the protocol they share, each page's own rules, the
# folder choosers and their pictures.
halvern_test(tst_sysconfig_protocol SOURCES tst_sysconfig_protocol.cpp sysconfig_fixture.h LIBS ui_settings)
halvern_test(tst_sysconfig_pages SOURCES tst_sysconfig_pages.cpp sysconfig_fixture.h LIBS ui_settings)
halvern_test(tst_sysconfig_folders SOURCES tst_sysconfig_folders.cpp sysconfig_fixture.h LIBS ui_settings)
set_target_properties(tst_sysconfig_protocol tst_sysconfig_pages tst_sysconfig_folders PROPERTIES
    AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/settings)
halvern_test(tst_sysconfig_screens SOURCES tst_sysconfig_screens.cpp sysconfig_fixture.h
    LIBS ui_settings halvern_testsupport_screen XVFB)
target_compile_definitions(tst_sysconfig_screens INTERFACE HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
set_target_properties(tst_sysconfig_screens PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/settings)
add_dependencies(tst_sysconfig_screens halvern_runtime_files)
