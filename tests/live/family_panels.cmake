# The live channel tree over the demo site, and the name dialog.
foreach(case tst_live_chn_panel tst_live_chn_menu tst_group_info)
    halvern_test(${case} SOURCES ${case}.cpp live_fixture.h LIBS ui_live HalvernSvcControl)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
endforeach()
# The tree and the name dialog with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_live_chn_screens SOURCES tst_live_chn_screens.cpp live_fixture.h
    LIBS ui_live HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_live_chn_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
target_compile_definitions(tst_live_chn_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_live_chn_screens halvern_runtime_files)
# The tree and the views panel while a second program on the data folder changes the site.
halvern_test(tst_live_other_program SOURCES tst_live_other_program.cpp live_fixture.h LIBS ui_live HalvernSvcControl Qt5::Sql)
target_include_directories(tst_live_other_program INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
add_dependencies(tst_live_other_program halvern_runtime_files)
