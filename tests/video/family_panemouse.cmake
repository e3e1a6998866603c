# The pane under the mouse on an X screen: geometry, hover and menu; mouse, drags and
# drops (a dropped transport stream written with FFmpeg's libraries); display ratio,
# digital zoom, fisheye mode, smart areas and the hand-over to a wall.
pkg_check_modules(PANEMOUSE_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
halvern_test(tst_pane_mouse_view SOURCES tst_pane_mouse_view.cpp LIBS ui_video HalvernSvcControl XVFB)
halvern_test(tst_pane_mouse_drop SOURCES tst_pane_mouse_drop.cpp
    LIBS ui_video HalvernSvcControl PkgConfig::PANEMOUSE_FFMPEG XVFB)
halvern_test(tst_pane_mouse_modes SOURCES tst_pane_mouse_modes.cpp
    LIBS ui_wall ui_video HalvernSvcControl PkgConfig::PANEMOUSE_FFMPEG XVFB)
set_target_properties(tst_pane_mouse_view tst_pane_mouse_drop tst_pane_mouse_modes PROPERTIES
    AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/video)
