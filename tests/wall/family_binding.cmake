# The binding grid with its cells, the bind and splice bar and the splice dialog on the
# stand-in; the dialog with the shipped style sheet under a real X server, kept as PNGs.
halvern_test(tst_wall_wnd SOURCES tst_wall_wnd.cpp wall_binding_fixture.h LIBS ui_wall HalvernSvcControl)
halvern_test(tst_wall_split_dlg SOURCES tst_wall_split_dlg.cpp wall_binding_fixture.h LIBS ui_wall HalvernSvcControl)
halvern_test(tst_wall_binding_screen SOURCES tst_wall_binding_screen.cpp
    LIBS ui_wall HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_wall_binding_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_wall_binding_screen halvern_runtime_files)
