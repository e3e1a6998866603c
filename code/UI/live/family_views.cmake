# Saved views: the save dialog; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    view_save_dlg.cpp
    view_save_dlg.h
    view_save_dlg.ui
)
