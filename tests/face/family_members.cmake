# The member table.
halvern_test(tst_face_member_table SOURCES tst_face_member_table.cpp LIBS ui_face)
# The member editor.
halvern_test(tst_face_member_dlg SOURCES tst_face_member_dlg.cpp LIBS ui_face HalvernSvcControl Qt5::Sql)
