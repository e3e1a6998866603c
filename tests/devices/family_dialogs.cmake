# Tests of the device dialogs.
foreach(case tst_dev_encode_info tst_dev_edit_dlg tst_dev_select_group)
    halvern_test(${case} SOURCES ${case}.cpp dev_fixture.h LIBS ui_devices)
endforeach()
