# The sequence editor and its channel tree; appended to UI_PTZ_SOURCES.
list(APPEND UI_PTZ_SOURCES
    patrol_chn_panel.cpp
    patrol_chn_panel.h
    patrol_dlg.cpp
    patrol_dlg.h
    patrol_dlg.ui
)
