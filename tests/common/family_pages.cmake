# Tests of the page base.
halvern_test(tst_page_form SOURCES tst_page_form.cpp LIBS ui_common)
