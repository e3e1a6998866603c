# Tests of the client configuration dialog and its alarm, time-sync, e-mail and
# maintenance pages.
halvern_test(tst_sysconfig_dlg_pages SOURCES tst_sysconfig_dlg_pages.cpp sysconfig_fixture.h LIBS ui_settings)
set_target_properties(tst_sysconfig_dlg_pages PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/settings)
