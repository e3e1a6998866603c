# The passing and alarm detail dialogs over synthetic pictures and the stand-in's records.
halvern_test(tst_vehicle_detail SOURCES tst_vehicle_detail.cpp LIBS ui_vehicle HalvernSvcControl Qt5::Sql)
# Both detail dialogs filled from the demo site and the channel tree with a playing
# channel, with the shipped style sheet, kept as PNGs.
halvern_test(tst_vehicle_screens SOURCES tst_vehicle_screens.cpp
    LIBS ui_vehicle HalvernSvcControl Qt5::Sql halvern_testsupport_screen XVFB)
target_include_directories(tst_vehicle_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
target_compile_definitions(tst_vehicle_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_vehicle_screens halvern_runtime_files)
