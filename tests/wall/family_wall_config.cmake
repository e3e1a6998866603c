# The add/edit wall dialog, its decoder tree and the output format dialog on the
# stand-in; the dialogs with the shipped style sheet under a real X server, kept as PNGs.
halvern_test(tst_decoder_chnconfig SOURCES tst_decoder_chnconfig.cpp wall_config_fixture.h
    LIBS ui_wall HalvernSvcControl)
halvern_test(tst_decoder_panel SOURCES tst_decoder_panel.cpp wall_config_fixture.h
    LIBS ui_wall HalvernSvcControl XVFB)
halvern_test(tst_wall_config_dlg SOURCES tst_wall_config_dlg.cpp wall_config_fixture.h wall_binding_fixture.h
    LIBS ui_wall HalvernSvcControl)
halvern_test(tst_wall_config_screen SOURCES tst_wall_config_screen.cpp
    LIBS ui_wall HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_wall_config_screen PRIVATE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_wall_config_screen halvern_runtime_files)
