# The alarm-host page and its partition and zone forms over the stand-in.
halvern_test(tst_alarm_host_forms SOURCES tst_alarm_host_forms.cpp access_fixture.h LIBS ui_access HalvernSvcControl)
target_include_directories(tst_alarm_host_forms INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
# The door tab and both alarm-host tabs on an X screen with the shipped style sheet, and
# the page host program started there.
halvern_test(tst_access_screens SOURCES tst_access_screens.cpp access_fixture.h
    LIBS ui_access HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_access_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
target_compile_definitions(tst_access_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots"
    HALVERN_ACCESS_HOST_PATH="$<TARGET_FILE:access_pages_host>")
add_dependencies(tst_access_screens halvern_runtime_files access_pages_host)
