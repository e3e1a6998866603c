# Playback pictures and their viewer, the right panel and the column recording-file tree.
foreach(case tst_playback_pictures tst_playback_right_panel tst_file_tree)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${case}.cpp)
        halvern_test(${case} SOURCES ${case}.cpp lists_fixture.h pictures_fixture.h LIBS ui_playback HalvernSvcControl)
    endif()
endforeach()
