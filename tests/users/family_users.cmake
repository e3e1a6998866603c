# Tests of the stand-in's accounts, the user page, the user dialog and their pictures.
halvern_test(tst_sim_users SOURCES tst_sim_users.cpp user_fixture.h LIBS ui_common Qt5::Sql)
halvern_test(tst_user_info SOURCES tst_user_info.cpp user_fixture.h dialog_fixture.h LIBS ui_users)
halvern_test(tst_user_form SOURCES tst_user_form.cpp user_fixture.h dialog_fixture.h LIBS ui_users)
halvern_test(tst_user_screens SOURCES tst_user_screens.cpp user_fixture.h dialog_fixture.h
    LIBS ui_users halvern_testsupport_screen XVFB)
target_compile_definitions(tst_user_screens INTERFACE HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_user_screens halvern_runtime_files)
