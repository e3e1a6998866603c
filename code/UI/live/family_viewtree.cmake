# The saved-view tree and the sequence interval dialog; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    view_panel.cpp
    view_panel.h
)
