# The wall page: its event dispatch, the operation tab, and the Screen Control tab with
# the screen power control, on the stand-in.
halvern_test(tst_wall_page SOURCES tst_wall_page.cpp scene_fixture.h LIBS ui_wall HalvernSvcControl)
halvern_test(tst_wall_screen_control SOURCES tst_wall_screen_control.cpp scene_fixture.h
    LIBS ui_wall HalvernSvcControl)
# The page's three views with the shipped style sheet under a real X server, kept as PNGs.
halvern_test(tst_wall_page_screens SOURCES tst_wall_page_screens.cpp
    LIBS ui_wall HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_wall_page_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_wall_page_screens halvern_runtime_files)
