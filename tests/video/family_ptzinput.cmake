# The pane's mouse handler: mouse PTZ, wheel zoom, digital zoom, 3D positioning and fisheye.
halvern_test(tst_ptz_input SOURCES tst_ptz_input.cpp LIBS ui_video HalvernSvcControl)
set_target_properties(tst_ptz_input PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/video)
# The self-drawing video surface.
halvern_test(tst_video_play_widget SOURCES tst_video_play_widget.cpp LIBS ui_video HalvernSvcControl)
