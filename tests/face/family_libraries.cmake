# The member import file: its row reader and the template writer.
halvern_test(tst_face_import_file SOURCES tst_face_import_file.cpp LIBS ui_face HalvernSvcControl)
# The library dialog.
halvern_test(tst_face_lib_dlg SOURCES tst_face_lib_dlg.cpp face_sink.h LIBS ui_face HalvernSvcControl)
# The library list.
halvern_test(tst_face_lib_list SOURCES tst_face_lib_list.cpp LIBS ui_face HalvernSvcControl)
