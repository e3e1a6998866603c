# Tests of the calendar, validated edits, IPv4 editor, search box, side-panel buttons
# and sub-tabs.
halvern_test(tst_custom_calendar SOURCES tst_custom_calendar.cpp LIBS ui_common)
halvern_test(tst_custom_edit SOURCES tst_custom_edit.cpp LIBS ui_common)
halvern_test(tst_ip_address SOURCES tst_ip_address.cpp LIBS ui_common)
halvern_test(tst_search_edit SOURCES tst_search_edit.cpp LIBS ui_common)
halvern_test(tst_panelctrl_btn SOURCES tst_panelctrl_btn.cpp LIBS ui_common)
halvern_test(tst_sub_tab_widget SOURCES tst_sub_tab_widget.cpp LIBS ui_common)
