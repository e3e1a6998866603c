# The realtime tab under Xvfb, kept as a PNG under the build tree.
halvern_test(tst_passenger_screens SOURCES tst_passenger_screens.cpp counting_fixture.h
    LIBS ui_counting HalvernSvcControl halvern_testsupport_screen XVFB)
set_target_properties(tst_passenger_screens PROPERTIES AUTOUIC OFF)
target_include_directories(tst_passenger_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees
    ${CMAKE_BINARY_DIR}/code/UI/counting/ui_counting_autogen/include)
target_compile_definitions(tst_passenger_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_passenger_screens halvern_runtime_files)
