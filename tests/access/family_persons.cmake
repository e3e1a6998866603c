# Access-control persons and cards: the dialogs, the personnel tab and the stand-in's
# persons, cards and their events.
halvern_test(tst_access_persons SOURCES tst_access_persons.cpp LIBS ui_access HalvernSvcControl)
set_target_properties(tst_access_persons PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/access)
# The personnel and records tabs and the person and card dialogs under Xvfb with the
# shipped style sheet, kept as PNGs.
halvern_test(tst_access_ctrl_screens SOURCES tst_access_ctrl_screens.cpp
    LIBS ui_access HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_access_ctrl_screens PRIVATE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_access_ctrl_screens halvern_runtime_files)
