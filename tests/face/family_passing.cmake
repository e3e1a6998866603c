# The picture cell and the picture grid.
halvern_test(tst_face_pic_table SOURCES tst_face_pic_table.cpp face_pictures.h LIBS ui_face)
# The pass-through record detail over synthetic snapshots and the site's records.
halvern_test(tst_face_passing_detail SOURCES tst_face_passing_detail.cpp face_pictures.h LIBS ui_face HalvernSvcControl)
# The pass-through records tab over the stand-in.
halvern_test(tst_face_passing SOURCES tst_face_passing.cpp LIBS ui_face HalvernSvcControl)
set_target_properties(tst_face_passing PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/face)
# The pass-through tab with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_face_passing_screens SOURCES tst_face_passing_screens.cpp
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
set_target_properties(tst_face_passing_screens PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/face)
target_compile_definitions(tst_face_passing_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_passing_screens halvern_runtime_files)
