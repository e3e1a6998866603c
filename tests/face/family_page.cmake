# The host of the face page (a program, not a test):
#   build/bin/tests/face_page_host
add_executable(face_page_host face_page_host.cpp)
target_link_libraries(face_page_host PRIVATE ui_face ui_shell halvern_pics halvern_testsupport
    halvern_testsupport_screen)
set_target_properties(face_page_host PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HALVERN_BIN_DIR}/tests
    BUILD_RPATH "$ORIGIN/../lib")
add_dependencies(face_page_host halvern_runtime_files)
# The face page as the host builds it: tabs by rights, hidden forms, default attributes
# and the page close.
halvern_test(tst_face_form SOURCES tst_face_form.cpp LIBS ui_face HalvernSvcControl)
set_target_properties(tst_face_form PROPERTIES AUTOUIC OFF)
target_include_directories(tst_face_form INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting
    ${CMAKE_BINARY_DIR}/code/UI/face/ui_face_autogen/include)
# The exports of the pass-through, blacklist and whitelist tabs over the stand-in.
halvern_test(tst_face_exports SOURCES tst_face_exports.cpp face_pictures.h LIBS ui_face HalvernSvcControl)
set_target_properties(tst_face_exports PROPERTIES AUTOUIC OFF)
target_include_directories(tst_face_exports INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting
    ${CMAKE_BINARY_DIR}/code/UI/face/ui_face_autogen/include)
# The face page with a playing channel, captures and a selected pass-through record, and
# the host program, under Xvfb with the shipped style sheet, kept as PNGs.
halvern_test(tst_face_form_screens SOURCES tst_face_form_screens.cpp
    LIBS ui_face ui_shell HalvernSvcControl halvern_testsupport_screen XVFB)
set_target_properties(tst_face_form_screens PROPERTIES AUTOUIC OFF)
target_include_directories(tst_face_form_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting
    ${CMAKE_BINARY_DIR}/code/UI/face/ui_face_autogen/include)
target_compile_definitions(tst_face_form_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots"
    HALVERN_FACE_HOST_PATH="$<TARGET_FILE:face_page_host>")
add_dependencies(tst_face_form_screens halvern_runtime_files face_page_host)
