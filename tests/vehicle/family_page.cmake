# The page host of the vehicle page (a program, not a test):
#   build/bin/tests/vehicle_page_host
add_executable(vehicle_page_host vehicle_page_host.cpp)
target_link_libraries(vehicle_page_host PRIVATE ui_vehicle ui_shell halvern_pics halvern_testsupport
    halvern_testsupport_screen)
set_target_properties(vehicle_page_host PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HALVERN_BIN_DIR}/tests
    BUILD_RPATH "$ORIGIN/../lib")
add_dependencies(vehicle_page_host halvern_runtime_files)
# The vehicle page over the stand-in: rights asked, tabs by rights, the rebuild, the close
# and the stand-in's own right checks.
halvern_test(tst_vehicle_page SOURCES tst_vehicle_page.cpp LIBS ui_vehicle HalvernSvcControl Qt5::Sql)
set_target_properties(tst_vehicle_page PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/vehicle)
# The page's realtime tab playing, an alarm-record search with its panel and the task list
# with the dialog open, and the page host started on its own, under Xvfb with the shipped
# style sheet, kept as PNGs.
halvern_test(tst_vehicle_page_screens SOURCES tst_vehicle_page_screens.cpp
    LIBS ui_vehicle ui_shell HalvernSvcControl halvern_testsupport_screen XVFB)
set_target_properties(tst_vehicle_page_screens PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/vehicle)
target_compile_definitions(tst_vehicle_page_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots"
    HALVERN_VEHICLE_HOST_PATH="$<TARGET_FILE:vehicle_page_host>")
add_dependencies(tst_vehicle_page_screens halvern_runtime_files halvern_translations vehicle_page_host)
