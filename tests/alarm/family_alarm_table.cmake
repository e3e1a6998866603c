# Tests of the alarm records page and the alarm texts, and of the alarm table with its
# video pop-up windows.
halvern_test(tst_alarm_record_form SOURCES tst_alarm_record_form.cpp LIBS ui_alarm)
# The alarm table's model, view and delegate.
halvern_test(tst_alarm_table SOURCES tst_alarm_table.cpp LIBS ui_alarm)
halvern_test(tst_alarm_record_table SOURCES tst_alarm_record_table.cpp LIBS ui_alarm HalvernSvcControl)
