# The vehicle record pages over the stand-in: conditions, paging, date buttons, rows and
# the detail panels.
halvern_test(tst_vehicle_record_pages SOURCES tst_vehicle_record_pages.cpp vehicle_records_fixture.h
    LIBS ui_vehicle HalvernSvcControl Qt5::Sql)
set_target_properties(tst_vehicle_record_pages PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/vehicle)
# The CSV export of both record pages over the stand-in, with a full disk.
halvern_test(tst_vehicle_record_export SOURCES tst_vehicle_record_export.cpp vehicle_records_fixture.h
    LIBS ui_vehicle HalvernSvcControl Qt5::Sql)
# Both record pages with a record in the panel, under Xvfb with the shipped style sheet,
# kept as PNGs.
halvern_test(tst_vehicle_record_screens SOURCES tst_vehicle_record_screens.cpp vehicle_records_fixture.h
    LIBS ui_vehicle HalvernSvcControl Qt5::Sql halvern_testsupport_screen XVFB)
set_target_properties(tst_vehicle_record_screens PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/vehicle)
target_compile_definitions(tst_vehicle_record_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_vehicle_record_screens halvern_runtime_files)
