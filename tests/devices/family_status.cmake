# Tests of the device status window and the disk distribution table.
foreach(case tst_dev_status_table tst_dev_status_window tst_dev_disk_table)
    halvern_test(${case} SOURCES ${case}.cpp LIBS ui_devices HalvernSvcControl)
endforeach()
