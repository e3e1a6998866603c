# Tests of the alarm records page and the alarm texts.
halvern_test(tst_alarm_record_form SOURCES tst_alarm_record_form.cpp LIBS ui_alarm)
# The alarm table's model, view and delegate.
halvern_test(tst_alarm_table SOURCES tst_alarm_table.cpp LIBS ui_alarm)
