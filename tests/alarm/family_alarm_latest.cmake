# The latest alarm list, the acknowledge dialog, the level selectors, the alarm snapshot
# pictures with their link panel, and the stand-in's alarm store.
halvern_test(tst_alarm_store SOURCES tst_alarm_store.cpp LIBS HalvernSvcControl Qt5::Gui)
halvern_test(tst_alarm_confirm_dlg SOURCES tst_alarm_confirm_dlg.cpp LIBS ui_alarm HalvernSvcControl)
halvern_test(tst_alarm_level_check SOURCES tst_alarm_level_check.cpp LIBS ui_alarm HalvernSvcControl)
halvern_test(tst_alarm_link_picture SOURCES tst_alarm_link_picture.cpp LIBS ui_alarm HalvernSvcControl)
halvern_test(tst_alarm_record_latest SOURCES tst_alarm_record_latest.cpp LIBS ui_alarm HalvernSvcControl)
# The list, the dialog and the link panel under Xvfb with the shipped style sheet, kept as PNGs.
halvern_test(tst_alarm_latest_screens SOURCES tst_alarm_latest_screens.cpp
    LIBS ui_alarm HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_alarm_latest_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_alarm_latest_screens halvern_runtime_files)
