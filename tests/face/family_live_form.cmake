# The live face monitoring tab on the demo site.
halvern_test(tst_face_live_form SOURCES tst_face_live_form.cpp face_pictures.h LIBS ui_face HalvernSvcControl)
set_target_properties(tst_face_live_form PROPERTIES AUTOUIC OFF)
target_include_directories(tst_face_live_form PRIVATE ${CMAKE_SOURCE_DIR}/tests/counting
    ${CMAKE_BINARY_DIR}/code/UI/face/ui_face_autogen/include)
