# Tests of the check box widgets and the check table.
halvern_test(tst_custom_check SOURCES tst_custom_check.cpp LIBS ui_common)
# The screenshots' check of cut texts, on item views.
halvern_test(tst_cut_texts SOURCES tst_cut_texts.cpp LIBS ui_common halvern_testsupport_screen XVFB)
