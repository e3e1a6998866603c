# The live alarm tables, their models and the snapshot list's item.
halvern_test(tst_face_alarm_tables SOURCES tst_face_alarm_tables.cpp LIBS ui_face)
# The full-screen picture viewer, under a real X server for its window modality.
halvern_test(tst_face_pic_viewer SOURCES tst_face_pic_viewer.cpp LIBS ui_face XVFB)
# The snapshot detail over synthetic pictures, and the face rectangle rule.
halvern_test(tst_face_snap_detail SOURCES tst_face_snap_detail.cpp face_pictures.h LIBS ui_face HalvernSvcControl)
# The live alarm detail over synthetic pictures and the site's custom attributes; under a
# real X server, where its viewer must cover the screen.
halvern_test(tst_face_record_detail SOURCES tst_face_record_detail.cpp face_pictures.h
    LIBS ui_face HalvernSvcControl Qt5::Sql XVFB)
# The comparison tile and the detail dialogs it runs.
halvern_test(tst_face_pic_show SOURCES tst_face_pic_show.cpp face_pictures.h LIBS ui_face HalvernSvcControl)
# The detail dialogs, the tile and the viewer with the shipped style sheet, kept as PNGs.
halvern_test(tst_face_detail_screens SOURCES tst_face_detail_screens.cpp
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_face_detail_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_detail_screens halvern_runtime_files)
