# The member import file: its row reader and the template writer.
halvern_test(tst_face_import_file SOURCES tst_face_import_file.cpp LIBS ui_face HalvernSvcControl)
# The library dialog.
halvern_test(tst_face_lib_dlg SOURCES tst_face_lib_dlg.cpp face_sink.h LIBS ui_face HalvernSvcControl)
# The library list.
halvern_test(tst_face_lib_list SOURCES tst_face_lib_list.cpp LIBS ui_face HalvernSvcControl)
# The library list and dialog with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_face_lib_screens SOURCES tst_face_lib_screens.cpp
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_face_lib_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_lib_screens halvern_runtime_files)
# The custom member attributes.
halvern_test(tst_face_custom_property SOURCES tst_face_custom_property.cpp LIBS ui_face HalvernSvcControl)
# The library list while a second program on the data folder changes the libraries.
halvern_test(tst_face_other_program SOURCES tst_face_other_program.cpp LIBS ui_face HalvernSvcControl)
add_dependencies(tst_face_other_program halvern_runtime_files)
