# The alarm record detail panels and grid pictures over synthetic records.
halvern_test(tst_face_alarm_panels SOURCES tst_face_alarm_panels.cpp face_pictures.h LIBS ui_face HalvernSvcControl Qt5::Sql)
# The blacklist and whitelist record tabs and the records page over the stand-in.
halvern_test(tst_face_alarm_records SOURCES tst_face_alarm_records.cpp LIBS ui_face HalvernSvcControl)
set_target_properties(tst_face_alarm_records PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/face)
