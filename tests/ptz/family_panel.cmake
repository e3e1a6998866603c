# The simulated PTZ heads and the PTZ panel of the pane grids.
halvern_test(tst_sim_ptz_head SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sim_ptz_head.cpp LIBS service_api)
