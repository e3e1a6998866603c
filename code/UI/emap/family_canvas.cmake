# The map canvas with its scene and overview, and the alarm text, chooser and playback
# windows it owns; appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_alarm_dlg.cpp
    map_alarm_dlg.h
    map_alarm_dlg.ui
    map_playback_dlg.cpp
    map_playback_dlg.h
    map_playback_dlg.ui
    map_prev_wdt.cpp
    map_prev_wdt.h
    map_prev_wdt.ui
    map_preview_panel.cpp
    map_preview_panel.h
    map_preview_panel.ui
    map_sel_list.cpp
    map_sel_list.h
    map_sel_list.ui
    map_widget.cpp
    map_widget.h
)
