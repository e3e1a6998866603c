# The alarm record detail panels and grid pictures over synthetic records.
halvern_test(tst_face_alarm_panels SOURCES tst_face_alarm_panels.cpp face_pictures.h LIBS ui_face HalvernSvcControl Qt5::Sql)
