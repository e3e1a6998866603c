# Pane layouts: arrangements, maximise, swap and the layout for a pane count.
halvern_test(tst_layout_manager SOURCES tst_layout_manager.cpp LIBS ui_video HalvernSvcControl)
