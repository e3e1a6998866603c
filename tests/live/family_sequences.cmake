# The sequence record, the stream names and the stand-in's sequence operations.
halvern_test(tst_sequence_record SOURCES tst_sequence_record.cpp LIBS ui_video HalvernSvcControl)
