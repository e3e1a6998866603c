# Saved views: the stand-in's view writes and the save dialog.
halvern_test(tst_view_writes SOURCES tst_view_writes.cpp LIBS HalvernSvcControl)
halvern_test(tst_view_save_dlg SOURCES tst_view_save_dlg.cpp LIBS ui_live HalvernSvcControl)
