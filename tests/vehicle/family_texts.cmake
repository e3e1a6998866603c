# The vehicle text tables.
halvern_test(tst_vehicle_texts SOURCES tst_vehicle_texts.cpp LIBS ui_vehicle)
