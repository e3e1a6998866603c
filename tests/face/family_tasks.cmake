# The monitoring task editor with its camera tree, and the task list.
halvern_test(tst_face_config_dlg SOURCES tst_face_config_dlg.cpp LIBS ui_face HalvernSvcControl)
target_include_directories(tst_face_config_dlg PRIVATE ${CMAKE_SOURCE_DIR}/tests/trees)
halvern_test(tst_face_config_form SOURCES tst_face_config_form.cpp LIBS ui_face HalvernSvcControl)
