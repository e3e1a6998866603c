# The monitoring task editor with its camera tree, and the task list.
halvern_test(tst_face_config_dlg SOURCES tst_face_config_dlg.cpp LIBS ui_face HalvernSvcControl)
target_include_directories(tst_face_config_dlg INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
halvern_test(tst_face_config_form SOURCES tst_face_config_form.cpp LIBS ui_face HalvernSvcControl)
# The import dialog, the task editor and the task list with the shipped style sheet, kept
# as PNGs under the build tree.
halvern_test(tst_face_task_screens SOURCES tst_face_task_screens.cpp face_pictures.h
    LIBS ui_face HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_face_task_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_face_task_screens halvern_runtime_files)
