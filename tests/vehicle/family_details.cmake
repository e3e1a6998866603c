# The passing and alarm detail dialogs over synthetic pictures and the stand-in's records.
halvern_test(tst_vehicle_detail SOURCES tst_vehicle_detail.cpp LIBS ui_vehicle HalvernSvcControl)
