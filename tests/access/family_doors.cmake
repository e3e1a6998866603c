# The page host of the access-control and alarm-host pages (a program, not a test):
#   build/bin/tests/access_pages_host [alarmhost|access]
add_executable(access_pages_host access_pages_host.cpp)
target_link_libraries(access_pages_host PRIVATE ui_access ui_shell halvern_pics halvern_testsupport
    halvern_testsupport_screen)
set_target_properties(access_pages_host PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HALVERN_BIN_DIR}/tests
    BUILD_RPATH "$ORIGIN/../lib")
add_dependencies(access_pages_host halvern_runtime_files)
# Door control over the stand-in: tree, table, commands and notices.
halvern_test(tst_access_doors SOURCES tst_access_doors.cpp access_fixture.h LIBS ui_access HalvernSvcControl)
target_include_directories(tst_access_doors INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
# The door and alarm-host tables following a second program on the data folder.
halvern_test(tst_access_other_program SOURCES tst_access_other_program.cpp access_fixture.h LIBS ui_access HalvernSvcControl)
target_include_directories(tst_access_other_program INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
add_dependencies(tst_access_other_program halvern_runtime_files)
# The stand-in's doors and alarm points.
halvern_test(tst_sim_access_points SOURCES tst_sim_access_points.cpp LIBS HalvernSvcControl)
