# The library page with its member browser.
halvern_test(tst_face_lib_form SOURCES tst_face_lib_form.cpp face_pictures.h LIBS ui_face HalvernSvcControl Qt5::Sql)
