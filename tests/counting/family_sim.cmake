# The stand-in's people flow, counting channels and sub-devices.
halvern_test(tst_traffic_sim_ops SOURCES tst_traffic_sim_ops.cpp zone_scope.h LIBS HalvernSvcControl)
