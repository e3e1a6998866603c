# The playback timeline: ruler, row painting and the widget.
foreach(case tst_timeline_ruler tst_timeline_rows tst_timeline_form)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${case}.cpp)
        halvern_test(${case} SOURCES ${case}.cpp timeline_fixture.h LIBS ui_playback HalvernSvcControl)
    endif()
endforeach()
