# The member import dialog and its worker thread.
halvern_test(tst_face_import_dlg SOURCES tst_face_import_dlg.cpp face_pictures.h LIBS ui_face HalvernSvcControl)
