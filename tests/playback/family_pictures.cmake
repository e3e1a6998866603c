# Playback pictures and their viewer, the right panel and the column recording-file tree.
foreach(case tst_playback_pictures tst_playback_right_panel tst_file_tree)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${case}.cpp)
        halvern_test(${case} SOURCES ${case}.cpp lists_fixture.h pictures_fixture.h LIBS ui_playback HalvernSvcControl)
    endif()
endforeach()
# The right panel and the picture viewer with the shipped style sheet, kept as PNGs.
# It checks pictures, not texts: no Chinese run is added.
halvern_test(tst_playback_pictures_screens SOURCES tst_playback_pictures_screens.cpp lists_fixture.h
    pictures_fixture.h LIBS ui_playback HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_playback_pictures_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_playback_pictures_screens halvern_runtime_files)
