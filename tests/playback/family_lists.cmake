# Playback lists: recording files, tags and locked recordings over the stand-in.
foreach(case tst_playback_file_view tst_playback_tags tst_playback_locks)
    halvern_test(${case} SOURCES ${case}.cpp lists_fixture.h LIBS ui_playback HalvernSvcControl)
endforeach()
# The lists and dialogs with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_playback_lists_screens SOURCES tst_playback_lists_screens.cpp lists_fixture.h
    LIBS ui_playback HalvernSvcControl XVFB)
target_compile_definitions(tst_playback_lists_screens PRIVATE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
# The shipped look and the program's font; these shots check pictures, not texts, so no
# Chinese run is added.
target_link_libraries(tst_playback_lists_screens PRIVATE halvern_testsupport_screen)
add_dependencies(tst_playback_lists_screens halvern_runtime_files)
