# Tests of the stand-in's accounts, the user page, the user dialog and their pictures.
halvern_test(tst_sim_users SOURCES tst_sim_users.cpp user_fixture.h LIBS ui_common)
halvern_test(tst_user_info SOURCES tst_user_info.cpp user_fixture.h dialog_fixture.h LIBS ui_users)
halvern_test(tst_user_form SOURCES tst_user_form.cpp user_fixture.h dialog_fixture.h LIBS ui_users)
