# The report tab against the stand-in: query, progress layer, results, table, tree and
# export; and under Xvfb, kept as PNGs under the build tree.
halvern_test(tst_passenger_report SOURCES tst_passenger_report.cpp report_fixture.h counting_fixture.h zone_scope.h
    LIBS ui_counting HalvernSvcControl)
halvern_test(tst_passenger_report_screens SOURCES tst_passenger_report_screens.cpp report_fixture.h
    counting_fixture.h LIBS ui_counting HalvernSvcControl halvern_testsupport_screen XVFB)
foreach(case tst_passenger_report tst_passenger_report_screens)
    # The form headers come from the library's own generated headers.
    set_target_properties(${case} PROPERTIES AUTOUIC OFF)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees
        ${CMAKE_BINARY_DIR}/code/UI/counting/ui_counting_autogen/include)
endforeach()
target_compile_definitions(tst_passenger_report_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_passenger_report_screens halvern_runtime_files)
