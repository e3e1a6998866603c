# The channel picker, pane grid and record-type chooser, and the control bar.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tst_playback_chn_panel.cpp)
    halvern_test(tst_playback_chn_panel SOURCES tst_playback_chn_panel.cpp controls_fixture.h
        LIBS ui_playback HalvernSvcControl)
    target_include_directories(tst_playback_chn_panel INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
endif()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tst_playback_playctrl.cpp)
    halvern_test(tst_playback_playctrl SOURCES tst_playback_playctrl.cpp LIBS ui_playback HalvernSvcControl)
    set_target_properties(tst_playback_playctrl PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/playback)
endif()
# The bar and the picker with the shipped style sheet, kept as PNGs under the build tree.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tst_playback_controls_screens.cpp)
    halvern_test(tst_playback_controls_screens SOURCES tst_playback_controls_screens.cpp controls_fixture.h
        LIBS ui_playback HalvernSvcControl halvern_testsupport_screen XVFB)
    target_include_directories(tst_playback_controls_screens INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
    set_target_properties(tst_playback_controls_screens PROPERTIES
        AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/playback)
    target_compile_definitions(tst_playback_controls_screens INTERFACE
        HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
    add_dependencies(tst_playback_controls_screens halvern_runtime_files)
endif()
