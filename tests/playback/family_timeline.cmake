# The playback timeline: ruler, row painting and the widget.
foreach(case tst_timeline_ruler tst_timeline_rows tst_timeline_form)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${case}.cpp)
        halvern_test(${case} SOURCES ${case}.cpp timeline_fixture.h LIBS ui_playback HalvernSvcControl)
    endif()
endforeach()
# The timeline with the shipped style sheet under Xvfb, kept as a PNG under the build tree.
halvern_test(tst_timeline_screen SOURCES tst_timeline_screen.cpp timeline_fixture.h
    LIBS ui_playback HalvernSvcControl XVFB)
target_compile_definitions(tst_timeline_screen PRIVATE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
# The shipped look and the program's font; these shots check pictures, not texts, so no
# Chinese run is added.
target_link_libraries(tst_timeline_screen PRIVATE halvern_testsupport_screen)
add_dependencies(tst_timeline_screen halvern_runtime_files)
