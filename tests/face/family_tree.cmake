# The face text functions, and the live face channel tree with its playing-channel map.
halvern_test(tst_face_texts SOURCES tst_face_texts.cpp LIBS ui_face HalvernSvcControl)
halvern_test(tst_face_chn_panel SOURCES tst_face_chn_panel.cpp LIBS ui_face HalvernSvcControl)
target_include_directories(tst_face_chn_panel INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
# The tree with the shipped style sheet, kept as a PNG under the build tree.
halvern_test(tst_face_chn_screens SOURCES tst_face_chn_screens.cpp
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_face_chn_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
target_compile_definitions(tst_face_chn_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_chn_screens halvern_runtime_files)
