# The layout chooser and the stream chooser; their pictures on an X screen with the
# shipped style sheet are kept with the others.
halvern_test(tst_choosers SOURCES tst_choosers.cpp LIBS ui_video HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_choosers INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_choosers halvern_runtime_files)
