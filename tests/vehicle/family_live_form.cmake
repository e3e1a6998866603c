# The vehicle realtime tab on the demo site.
halvern_test(tst_vehicle_live_form SOURCES tst_vehicle_live_form.cpp LIBS ui_vehicle HalvernSvcControl)
set_target_properties(tst_vehicle_live_form PROPERTIES AUTOUIC OFF)
target_include_directories(tst_vehicle_live_form INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting
    ${CMAKE_BINARY_DIR}/code/UI/vehicle/ui_vehicle_autogen/include)
# The tab with four playing panes, passings, alarms and a preview with the shipped style
# sheet, kept as PNGs under the build tree.
halvern_test(tst_vehicle_live_screens SOURCES tst_vehicle_live_screens.cpp vehicle_sim_fixture.h
    LIBS ui_vehicle HalvernSvcControl Qt5::Sql halvern_testsupport_screen XVFB)
set_target_properties(tst_vehicle_live_screens PROPERTIES AUTOUIC OFF)
target_include_directories(tst_vehicle_live_screens INTERFACE ${CMAKE_BINARY_DIR}/code/UI/vehicle/ui_vehicle_autogen/include)
target_compile_definitions(tst_vehicle_live_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_vehicle_live_screens halvern_runtime_files halvern_translations)
