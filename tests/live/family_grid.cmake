# The live grid and its view sequences against the stand-in and its media engine.
foreach(case tst_live_grid tst_view_sequences)
    halvern_test(${case} SOURCES ${case}.cpp live_grid_fixture.h LIBS ui_live HalvernSvcControl)
endforeach()
# The first live screen's grid with decoded video, kept as a PNG under the build tree.
halvern_test(tst_live_grid_screen SOURCES tst_live_grid_screen.cpp live_grid_fixture.h
    LIBS ui_live HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_live_grid_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_live_grid_screen halvern_runtime_files)
