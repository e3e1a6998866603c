# Tests of the main window: construction, pages, auxiliary windows, geometry and exit;
# events, alarm sound and thumbnails; per-user state; the program under Xvfb.
halvern_test(tst_frame_window SOURCES tst_frame_window.cpp LIBS ui_shell XVFB)
set_target_properties(tst_frame_window PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/shell)
halvern_test(tst_frame_events SOURCES tst_frame_events.cpp LIBS ui_shell HalvernSvcControl)
halvern_test(tst_frame_state SOURCES tst_frame_state.cpp LIBS ui_shell)
