# Tests of the tab, module-button, title-bar and version-dialog family.
halvern_test(tst_main_tab_button SOURCES tst_main_tab_button.cpp LIBS ui_shell)
# Under a real X server: the offscreen platform cannot run a drag.
halvern_test(tst_module_btn SOURCES tst_module_btn.cpp LIBS ui_shell XVFB)

# The title bar's form alone, as the title bar builds it.
halvern_test(tst_frame_title_form SOURCES tst_frame_title_form.cpp LIBS ui_shell)
set_target_properties(tst_frame_title_form PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/shell)

# Version dialogs; downloads come from a server inside the test on 127.0.0.1.
halvern_test(tst_login_ver_dlg SOURCES tst_login_ver_dlg.cpp LIBS ui_shell Qt5::Network)
