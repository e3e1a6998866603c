# Access-control persons and cards: the dialogs, the personnel tab and the stand-in's
# persons, cards and their events.
halvern_test(tst_access_persons SOURCES tst_access_persons.cpp LIBS ui_access HalvernSvcControl)
set_target_properties(tst_access_persons PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/code/UI/access)
