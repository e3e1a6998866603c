# The simulated PTZ heads and the PTZ panel of the pane grids.
halvern_test(tst_sim_ptz_head SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sim_ptz_head.cpp LIBS service_api)
# The PTZ panel against the simulated site.
halvern_test(tst_video_ptz SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_video_ptz.cpp LIBS ui_ptz HalvernSvcControl)
# The panel over a playing PTZ pane on an X screen; its pictures are kept with the others.
halvern_test(tst_video_ptz_screen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_video_ptz_screen.cpp
    LIBS ui_video ui_ptz HalvernSvcControl halvern_testsupport_screen XVFB)
target_include_directories(tst_video_ptz_screen INTERFACE ${CMAKE_SOURCE_DIR}/tests/video)
target_compile_definitions(tst_video_ptz_screen INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_video_ptz_screen halvern_runtime_files)
