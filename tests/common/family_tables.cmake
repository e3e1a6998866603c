# Tests of this widget family.
halvern_test(tst_txt_err_code SOURCES tst_txt_err_code.cpp LIBS ui_common)
halvern_test(tst_common_constants SOURCES tst_common_constants.cpp LIBS ui_common)
halvern_test(tst_model_ex SOURCES tst_model_ex.cpp LIBS ui_common)
halvern_test(tst_row_ticks SOURCES tst_row_ticks.cpp LIBS ui_common ui_devices)
