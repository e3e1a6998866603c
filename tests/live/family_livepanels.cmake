# The history panel, the live control bar and the saved-view page, and the stand-in's
# live-page operations.
foreach(case tst_history_panel tst_live_play_ctrl)
    halvern_test(${case} SOURCES ${case}.cpp LIBS ui_live HalvernSvcControl)
endforeach()
halvern_test(tst_view_config_form SOURCES tst_view_config_form.cpp LIBS ui_live HalvernSvcControl)
target_include_directories(tst_view_config_form INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
halvern_test(tst_live_sim_ops SOURCES tst_live_sim_ops.cpp LIBS HalvernSvcControl)
