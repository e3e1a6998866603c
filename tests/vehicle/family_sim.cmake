# The stand-in's vehicle records and queries, and its live analysis (under a real X
# server, where a window plays the analysed channel), through CServiceManager.
halvern_test(tst_vehicle_sim_store SOURCES tst_vehicle_sim_store.cpp vehicle_sim_fixture.h
    LIBS HalvernSvcControl Qt5::Sql)
halvern_test(tst_vehicle_sim_live SOURCES tst_vehicle_sim_live.cpp vehicle_sim_fixture.h
    LIBS HalvernSvcControl Qt5::Sql Qt5::Widgets XVFB)
foreach(case tst_vehicle_sim_store tst_vehicle_sim_live)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting)
endforeach()
