# The canvas's scene loading, events, drops, maximising and locks on the stand-in.
halvern_test(tst_wall_scene_events SOURCES tst_wall_scene_events.cpp scene_fixture.h
    LIBS ui_wall HalvernSvcControl XVFB)
halvern_test(tst_wall_scene_batch SOURCES tst_wall_scene_batch.cpp scene_fixture.h
    LIBS ui_wall HalvernSvcControl XVFB)
halvern_test(tst_wall_scene_split SOURCES tst_wall_scene_split.cpp scene_fixture.h
    LIBS ui_wall HalvernSvcControl XVFB)
# One wall's scene commands, the wall tabs and the wall picker.
halvern_test(tst_wall_area SOURCES tst_wall_area.cpp scene_fixture.h LIBS ui_wall HalvernSvcControl XVFB)
# "Scene Info" and "Custom" with the shipped style sheet, kept as PNGs.
halvern_test(tst_wall_scene_dialogs_screen SOURCES tst_wall_scene_dialogs_screen.cpp
    LIBS ui_wall halvern_testsupport_screen XVFB)
target_compile_definitions(tst_wall_scene_dialogs_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_wall_scene_dialogs_screen halvern_runtime_files)
