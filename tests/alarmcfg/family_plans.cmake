# The stand-in's alarm plans.
halvern_test(tst_alarm_plan_ops SOURCES tst_alarm_plan_ops.cpp LIBS HalvernSvcControl)
