# The stand-in's face store, records and live analysis through CServiceManager.
foreach(case tst_face_sim_store tst_face_sim_live)
    halvern_test(${case} SOURCES ${case}.cpp face_sink.h LIBS HalvernSvcControl)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting)
endforeach()
