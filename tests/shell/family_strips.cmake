# Tests of the main window's strips, the module gates and the About and
# customer-service dialogs.
halvern_test(tst_custom_tab_widget SOURCES tst_custom_tab_widget.cpp LIBS ui_shell)
halvern_test(tst_frame_statue SOURCES tst_frame_statue.cpp LIBS ui_shell)
halvern_test(tst_frame_multi_download SOURCES tst_frame_multi_download.cpp frame_fixture.h LIBS ui_shell)
halvern_test(tst_module_gates SOURCES tst_module_gates.cpp LIBS ui_shell)
halvern_test(tst_frame_title SOURCES tst_frame_title.cpp LIBS ui_shell)
set_target_properties(tst_frame_title PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/shell)
halvern_test(tst_about_dlg SOURCES tst_about_dlg.cpp LIBS ui_shell)
set_target_properties(tst_about_dlg PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/shell)

# Screenshots of the strips and dialogs with the shipped style sheet, kept under artifacts/.
halvern_test(tst_shell_screens SOURCES tst_shell_screens.cpp LIBS ui_shell halvern_testsupport_screen XVFB)
set_target_properties(tst_shell_screens PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/shell)
target_compile_definitions(tst_shell_screens INTERFACE
    HALVERN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
