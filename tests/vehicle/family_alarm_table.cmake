# The live vehicle alarm table: model, delegate and view.
halvern_test(tst_vehicle_alarm_table SOURCES tst_vehicle_alarm_table.cpp LIBS ui_vehicle HalvernSvcControl)
