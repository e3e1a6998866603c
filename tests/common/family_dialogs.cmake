# Tests of this widget family.
halvern_test(tst_waitingdlg SOURCES tst_waitingdlg.cpp LIBS ui_common)
halvern_test(tst_dialog_ex SOURCES tst_dialog_ex.cpp LIBS ui_common)
# Where the windows the client places itself go on the screen.
halvern_test(tst_screen_place SOURCES tst_screen_place.cpp LIBS ui_common)
halvern_test(tst_my_messag_box SOURCES tst_my_messag_box.cpp LIBS ui_common halvern_testsupport_screen)
add_dependencies(tst_my_messag_box halvern_runtime_files)
halvern_test(tst_pop_info SOURCES tst_pop_info.cpp LIBS ui_common halvern_testsupport_screen)
add_dependencies(tst_pop_info halvern_runtime_files halvern_translations)
halvern_test(tst_file_chooser SOURCES tst_file_chooser.cpp LIBS ui_common)
halvern_test(tst_file_dialog_screens SOURCES tst_file_dialog_screens.cpp LIBS ui_common halvern_testsupport_screen XVFB)
add_dependencies(tst_file_dialog_screens halvern_runtime_files halvern_translations)
target_compile_definitions(tst_file_dialog_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
