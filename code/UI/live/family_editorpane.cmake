# The view editor's layout bar and its panes; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    view_layout.cpp
    view_layout.h
    view_layout.ui
    view_config_pane.cpp
    view_config_pane.h
    view_config_pane.ui
)
