# The playback timeline: ruler, row painting and the widget.
foreach(case tst_timeline_ruler tst_timeline_rows tst_timeline_form)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${case}.cpp)
        halvern_test(${case} SOURCES ${case}.cpp timeline_fixture.h LIBS ui_playback HalvernSvcControl)
    endif()
endforeach()
# The timeline with the shipped style sheet under Xvfb, kept as a PNG under the build tree.
# It checks pictures, not texts: no Chinese run is added.
halvern_test(tst_timeline_screen SOURCES tst_timeline_screen.cpp timeline_fixture.h
    LIBS ui_playback HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_timeline_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_timeline_screen halvern_runtime_files)
