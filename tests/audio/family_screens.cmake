# The two-way audio screen, the audio trees and the control bar; the page talking with
# a camera's audio on an X screen with the shipped style sheet.
foreach(case tst_intercom_form tst_audio_trees tst_intercom_play_ctrl)
    halvern_test(${case} SOURCES ${case}.cpp audio_fixture.h LIBS ui_audio HalvernSvcControl)
    set_target_properties(${case} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/audio)
endforeach()
halvern_test(tst_audio_screen SOURCES tst_audio_screen.cpp audio_fixture.h
    LIBS ui_audio HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_audio_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
set_target_properties(tst_audio_screen PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/audio)
add_dependencies(tst_audio_screen halvern_runtime_files)
