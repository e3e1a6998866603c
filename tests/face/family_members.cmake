# The member table.
halvern_test(tst_face_member_table SOURCES tst_face_member_table.cpp LIBS ui_face)
# The member editor.
halvern_test(tst_face_member_dlg SOURCES tst_face_member_dlg.cpp LIBS ui_face HalvernSvcControl Qt5::Sql)
# The member table and editor with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_face_member_screens SOURCES tst_face_member_screens.cpp
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_face_member_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_member_screens halvern_runtime_files)
