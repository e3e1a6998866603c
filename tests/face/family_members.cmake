# The member table.
halvern_test(tst_face_member_table SOURCES tst_face_member_table.cpp LIBS ui_face)
