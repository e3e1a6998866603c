# The live face monitoring tab on the demo site.
halvern_test(tst_face_live_form SOURCES tst_face_live_form.cpp face_pictures.h LIBS ui_face HalvernSvcControl)
set_target_properties(tst_face_live_form PROPERTIES AUTOUIC OFF)
target_include_directories(tst_face_live_form INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting
    ${CMAKE_BINARY_DIR}/code/UI/face/ui_face_autogen/include)
# The tab with four playing panes and captured snapshots with the shipped style sheet, kept
# as PNGs under the build tree.
halvern_test(tst_face_live_screens SOURCES tst_face_live_screens.cpp
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
set_target_properties(tst_face_live_screens PROPERTIES AUTOUIC OFF)
target_include_directories(tst_face_live_screens INTERFACE ${CMAKE_BINARY_DIR}/code/UI/face/ui_face_autogen/include)
target_compile_definitions(tst_face_live_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_live_screens halvern_runtime_files)
