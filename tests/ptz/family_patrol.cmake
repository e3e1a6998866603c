# The sequence item table and the sequence editor over a small site, and the editor's screenshot.
foreach(case tst_patrol_list tst_patrol_dlg)
    halvern_test(${case} SOURCES ${case}.cpp patrol_fixture.h LIBS ui_ptz HalvernSvcControl)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
endforeach()
halvern_test(tst_patrol_screens SOURCES tst_patrol_screens.cpp LIBS ui_ptz HalvernSvcControl
    halvern_testsupport_screen XVFB)
target_compile_definitions(tst_patrol_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_patrol_screens halvern_runtime_files)
