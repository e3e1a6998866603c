# The library page with its member browser.
halvern_test(tst_face_lib_form SOURCES tst_face_lib_form.cpp face_pictures.h LIBS ui_face HalvernSvcControl Qt5::Sql)
# The library page in both views with the shipped style sheet, kept as PNGs under the
# build tree.
halvern_test(tst_face_libpage_screens SOURCES tst_face_libpage_screens.cpp face_pictures.h
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_face_libpage_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_libpage_screens halvern_runtime_files)
