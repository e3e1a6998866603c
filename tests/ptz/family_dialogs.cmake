# The PTZ dialogs against the stand-in: add preset, the patrol-route editor with its rows
# and preview, the guard.
halvern_test(tst_live_add_preset SOURCES tst_live_add_preset.cpp ptz_dialog_fixture.h
    LIBS ui_ptz HalvernSvcControl)
halvern_test(tst_live_watch_dlg SOURCES tst_live_watch_dlg.cpp ptz_dialog_fixture.h
    LIBS ui_ptz HalvernSvcControl)
halvern_test(tst_live_patrol_route SOURCES tst_live_patrol_route.cpp ptz_dialog_fixture.h
    LIBS ui_ptz HalvernSvcControl)
# The route editor with live video and the guard dialog on an X screen; screenshots kept.
halvern_test(tst_ptz_dialog_shots SOURCES tst_ptz_dialog_shots.cpp ptz_dialog_fixture.h
    LIBS ui_ptz HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_ptz_dialog_shots INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_ptz_dialog_shots halvern_runtime_files)
