# Tests of the device task threads.
halvern_test(tst_dev_threads SOURCES tst_dev_threads.cpp LIBS ui_devices)
