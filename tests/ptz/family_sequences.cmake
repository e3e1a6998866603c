# The sequence tree panel and the sequence resource page over the demo site, and both
# under a real X server (the page as page 11 of the main window).
foreach(case tst_patrol_panel tst_patrol_form)
    halvern_test(${case} SOURCES ${case}.cpp sequence_fixture.h LIBS ui_ptz HalvernSvcControl)
    # The tree sorts by the readings table read from res/ beside the program.
    add_dependencies(${case} halvern_test_readings)
endforeach()
halvern_test(tst_patrol_seq_screens SOURCES tst_patrol_seq_screens.cpp LIBS ui_shell HalvernSvcControl
    halvern_testsupport_screen XVFB)
target_include_directories(tst_patrol_seq_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/shell)
target_compile_definitions(tst_patrol_seq_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_patrol_seq_screens halvern_runtime_files)
