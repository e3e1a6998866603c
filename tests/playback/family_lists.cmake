# Playback lists: recording files, tags and locked recordings over the stand-in.
foreach(case tst_playback_file_view tst_playback_tags tst_playback_locks)
    halvern_test(${case} SOURCES ${case}.cpp lists_fixture.h LIBS ui_playback HalvernSvcControl)
endforeach()
# The lists and dialogs with the shipped style sheet, kept as PNGs under the build tree.
# It checks pictures, not texts: no Chinese run is added.
halvern_test(tst_playback_lists_screens SOURCES tst_playback_lists_screens.cpp lists_fixture.h
    LIBS ui_playback HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_playback_lists_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_playback_lists_screens halvern_runtime_files)
