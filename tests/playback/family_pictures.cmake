# Playback pictures and their viewer, the right panel and the column recording-file tree.
foreach(case tst_playback_pictures tst_playback_right_panel tst_file_tree)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${case}.cpp)
        halvern_test(${case} SOURCES ${case}.cpp lists_fixture.h pictures_fixture.h LIBS ui_playback HalvernSvcControl)
    endif()
endforeach()
# The right panel and the picture viewer with the shipped style sheet, kept as PNGs.
halvern_test(tst_playback_pictures_screens SOURCES tst_playback_pictures_screens.cpp lists_fixture.h
    pictures_fixture.h LIBS ui_playback HalvernSvcControl XVFB)
target_compile_definitions(tst_playback_pictures_screens PRIVATE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
# The shipped look and the program's font; these shots check pictures, not texts, so no
# Chinese run is added.
target_link_libraries(tst_playback_pictures_screens PRIVATE halvern_testsupport_screen)
add_dependencies(tst_playback_pictures_screens halvern_runtime_files)
