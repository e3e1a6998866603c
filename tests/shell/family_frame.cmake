# Tests of the main window: construction, pages, auxiliary windows, geometry and exit;
# events, alarm sound and thumbnails; per-user state; the program under Xvfb.
halvern_test(tst_frame_window SOURCES tst_frame_window.cpp LIBS ui_shell XVFB)
set_target_properties(tst_frame_window PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/shell)
halvern_test(tst_frame_events SOURCES tst_frame_events.cpp LIBS ui_shell HalvernSvcControl)
halvern_test(tst_frame_state SOURCES tst_frame_state.cpp LIBS ui_shell)
halvern_test(tst_frame_lazy_pages SOURCES tst_frame_lazy_pages.cpp LIBS ui_shell)
# Screenshots of the main window with the shipped style sheet, kept under artifacts/.
halvern_test(tst_frame_screens SOURCES tst_frame_screens.cpp LIBS ui_shell halvern_testsupport_screen Qt5::Sql XVFB)
target_compile_definitions(tst_frame_screens INTERFACE
    HALVERN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
# The real program under Xvfb, driven by pointer and keys through XTest; its
# screenshots are kept under artifacts/.
find_package(X11 REQUIRED)
halvern_test(tst_program_drive SOURCES tst_program_drive.cpp x_drive.cpp x_drive.h
    LIBS ui_shell halvern_testsupport_screen X11::X11 X11::Xtst XVFB)
target_compile_definitions(tst_program_drive INTERFACE
    HALVERN_CLIENT_PATH="$<TARGET_FILE:HalvernClient>"
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_program_drive HalvernClient)
# One session of many steps, each allowed a slow sanitized build.
set_tests_properties(tst_program_drive PROPERTIES TIMEOUT 900)
# The status bar's download window driven in the real program.
halvern_test(tst_program_multi_download SOURCES tst_program_multi_download.cpp x_drive.cpp x_drive.h
    LIBS ui_shell halvern_testsupport_screen X11::X11 X11::Xtst XVFB)
target_compile_definitions(tst_program_multi_download INTERFACE
    HALVERN_CLIENT_PATH="$<TARGET_FILE:HalvernClient>"
    HALVERN_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_program_multi_download HalvernClient)
# The login dialog's place among the client's windows on the X server.
halvern_test(tst_login_above SOURCES tst_login_above.cpp x_drive.cpp x_drive.h
    LIBS ui_shell ui_ptz halvern_testsupport_screen X11::X11 X11::Xtst XVFB)
target_compile_definitions(tst_login_above INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_login_above halvern_runtime_files halvern_translations)
