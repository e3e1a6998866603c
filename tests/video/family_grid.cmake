# The pane grid: layouts and selection, maximise, swap and closing, its floating panels,
# and the camera information panel, against the stand-in and its media engine.
# Panes keep the native windows the library paints into: on an X screen.
halvern_test(tst_video_manager SOURCES tst_video_manager.cpp tst_video_manager_fixture.h
    LIBS ui_video HalvernSvcControl XVFB)
halvern_test(tst_video_manager_actions SOURCES tst_video_manager_actions.cpp tst_video_manager_fixture.h
    LIBS ui_video HalvernSvcControl)
halvern_test(tst_video_manager_panels SOURCES tst_video_manager_panels.cpp tst_video_manager_fixture.h
    LIBS ui_video ui_ptz HalvernSvcControl)
halvern_test(tst_camera_info SOURCES tst_camera_info.cpp tst_video_manager_fixture.h
    LIBS ui_video HalvernSvcControl)
set_target_properties(tst_camera_info PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/video)
# The grid, its panels and the wall picker on an X screen with the shipped style sheet.
halvern_test(tst_grid_screens SOURCES tst_grid_screens.cpp tst_video_manager_fixture.h
    LIBS ui_video ui_ptz ui_wall HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_grid_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_grid_screens halvern_runtime_files)
# Native windows inside alien holders: placement after moves, and the X server waits their
# geometry changes cost (the test counts the replies its X connection waits for).
halvern_test(tst_native_child_windows SOURCES tst_native_child_windows.cpp LIBS ui_video XVFB)
set_target_properties(tst_native_child_windows PROPERTIES ENABLE_EXPORTS ON)
