# The view editor dialog and its channel tree; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    view_config_dlg.cpp
    view_config_dlg.h
    view_config_dlg.ui
    view_config_panel.cpp
    view_config_panel.h
)
