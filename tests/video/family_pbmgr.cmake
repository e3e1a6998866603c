# The pane's playback manager with its real worker on the demo site.
pkg_check_modules(PBMGR_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
halvern_test(tst_playback_mgr SOURCES tst_playback_mgr.cpp tst_playback_mgr_fixture.h tst_playback_mgr_ts.h
    LIBS ui_video HalvernSvcControl PkgConfig::PBMGR_FFMPEG XVFB)
halvern_test(tst_playback_mgr_marks SOURCES tst_playback_mgr_marks.cpp tst_playback_mgr_fixture.h
    LIBS ui_video HalvernSvcControl XVFB)
# A playback pane on an X screen with the shipped style sheet; its picture is kept.
halvern_test(tst_playback_mgr_screen SOURCES tst_playback_mgr_screen.cpp
    LIBS ui_video HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_playback_mgr_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_playback_mgr_screen halvern_runtime_files)
