# The pane's live and playback control, sequence, events and status, and the single-pane window.
halvern_test(tst_widget_form SOURCES tst_widget_form.cpp LIBS ui_video HalvernSvcControl)
halvern_test(tst_pane_sequence SOURCES tst_pane_sequence.cpp LIBS ui_video HalvernSvcControl)
# Local file playback writes a short transport stream with FFmpeg's libraries.
pkg_check_modules(PANE_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
halvern_test(tst_pane_control SOURCES tst_pane_control.cpp LIBS ui_video HalvernSvcControl PkgConfig::PANE_FFMPEG)
halvern_test(tst_pane_events SOURCES tst_pane_events.cpp LIBS ui_video HalvernSvcControl PkgConfig::PANE_FFMPEG Qt5::Network)
# The single-pane window on an X screen with the shipped style sheet; its picture is kept.
halvern_test(tst_video_play_dlg SOURCES tst_video_play_dlg.cpp LIBS ui_video HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_video_play_dlg INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_video_play_dlg halvern_runtime_files)
halvern_test(tst_pane_clip SOURCES tst_pane_clip.cpp LIBS ui_tasks HalvernSvcControl)
