# The vehicle channel tree with its playing-channel map.
halvern_test(tst_vehicle_chn_panel SOURCES tst_vehicle_chn_panel.cpp LIBS ui_vehicle HalvernSvcControl)
target_include_directories(tst_vehicle_chn_panel INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees)
