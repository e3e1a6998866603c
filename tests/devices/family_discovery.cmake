# Tests of online device discovery.
foreach(case tst_dev_discovery_dialogs tst_dev_search_form)
    halvern_test(${case} SOURCES ${case}.cpp dev_fixture.h LIBS ui_devices)
endforeach()
