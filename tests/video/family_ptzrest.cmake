# 3D positioning turning the simulated PTZ head, directly and through a pane's mouse handler.
halvern_test(tst_area_zoom SOURCES tst_area_zoom.cpp LIBS ui_video HalvernSvcControl)
set_target_properties(tst_area_zoom PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/video)
# Pictures on an X screen: a digitally zoomed pane, data-only plays and the self-drawn
# widget; the pictures are kept with the other screenshots.
halvern_test(tst_pane_pictures SOURCES tst_pane_pictures.cpp
    LIBS ui_video HalvernSvcControl halvern_testsupport_screen XVFB)
set_target_properties(tst_pane_pictures PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/video)
target_compile_definitions(tst_pane_pictures INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
