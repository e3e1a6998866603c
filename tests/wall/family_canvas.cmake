# The wall canvas and its LED text boxes on the stand-in, under a real X server.
halvern_test(tst_wall_scene SOURCES tst_wall_scene.cpp scene_fixture.h LIBS ui_wall HalvernSvcControl XVFB)
halvern_test(tst_wall_scene_leds SOURCES tst_wall_scene_leds.cpp scene_fixture.h
    LIBS ui_wall HalvernSvcControl XVFB)
# The demo PZ wall's canvas in both show types with the shipped style sheet, kept as PNGs.
halvern_test(tst_wall_scene_screens SOURCES tst_wall_scene_screens.cpp scene_fixture.h
    LIBS ui_wall HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_wall_scene_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_wall_scene_screens halvern_runtime_files)
