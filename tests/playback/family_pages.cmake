# The playback page: modes and channels, searches and playback, tags, locks, clips and
# calendars, and the page on a real X server.
foreach(case tst_playback_form tst_playback_form_search tst_playback_form_marks)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${case}.cpp)
        halvern_test(${case} SOURCES ${case}.cpp page_fixture.h LIBS ui_playback HalvernSvcControl)
        set_target_properties(${case} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/playback)
    endif()
endforeach()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tst_playback_form_screen.cpp)
    halvern_test(tst_playback_form_screen SOURCES tst_playback_form_screen.cpp page_fixture.h
        LIBS ui_playback HalvernSvcControl halvern_testsupport_screen XVFB)
    set_target_properties(tst_playback_form_screen PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/playback)
    target_compile_definitions(tst_playback_form_screen INTERFACE
        HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
    add_dependencies(tst_playback_form_screen halvern_runtime_files)
endif()
