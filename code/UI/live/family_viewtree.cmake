# The saved-view tree and the sequence interval dialog; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    multi_seq_edit_dlg.cpp
    multi_seq_edit_dlg.h
    multi_seq_edit_dlg.ui
    view_panel.cpp
    view_panel.h
    view_panel.ui
)
