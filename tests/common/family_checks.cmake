# Tests of the check box widgets and the check table.
halvern_test(tst_custom_check SOURCES tst_custom_check.cpp LIBS ui_common)
