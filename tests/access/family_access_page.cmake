# The access-control page over the stand-in: rights, tabs and the rebuild when shown.
halvern_test(tst_access_ctrl_form SOURCES tst_access_ctrl_form.cpp access_fixture.h LIBS ui_access HalvernSvcControl)
target_include_directories(tst_access_ctrl_form INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
set_target_properties(tst_access_ctrl_form PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/access)
# The access-control page's three tabs, the personnel and records tabs with the person
# and card dialogs, and the page host started on the access page, under Xvfb with the
# shipped style sheet, kept as PNGs.
halvern_test(tst_access_ctrl_screens SOURCES tst_access_ctrl_screens.cpp access_fixture.h
    LIBS ui_access HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_access_ctrl_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
target_compile_definitions(tst_access_ctrl_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots"
    HALVERN_ACCESS_HOST_PATH="$<TARGET_FILE:access_pages_host>")
add_dependencies(tst_access_ctrl_screens halvern_runtime_files access_pages_host)
