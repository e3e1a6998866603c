# The alarm record detail panels and grid pictures over synthetic records.
halvern_test(tst_face_alarm_panels SOURCES tst_face_alarm_panels.cpp face_pictures.h LIBS ui_face HalvernSvcControl Qt5::Sql)
# The blacklist and whitelist record tabs and the records page over the stand-in.
halvern_test(tst_face_alarm_records SOURCES tst_face_alarm_records.cpp LIBS ui_face HalvernSvcControl)
set_target_properties(tst_face_alarm_records PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/face)
# The records page with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_face_alarm_records_screens SOURCES tst_face_alarm_records_screens.cpp
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
set_target_properties(tst_face_alarm_records_screens PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/face)
target_compile_definitions(tst_face_alarm_records_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_alarm_records_screens halvern_runtime_files)
