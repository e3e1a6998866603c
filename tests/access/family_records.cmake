# Entry/exit records: the records tab with its conditions, paging, texts and CSV export
# over the stand-in's records.
halvern_test(tst_access_records SOURCES tst_access_records.cpp LIBS ui_access HalvernSvcControl)
set_target_properties(tst_access_records PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/access)
