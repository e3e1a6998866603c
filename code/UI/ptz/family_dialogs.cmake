# The PTZ panel's dialogs: add preset, patrol-route editor with its rows, guard.
list(APPEND UI_PTZ_SOURCES
    live_add_preset.cpp
    live_add_preset.h
    live_add_preset.ui
    live_patrol_route.cpp
    live_patrol_route.h
    live_patrol_route.ui
    live_watch_dlg.cpp
    live_watch_dlg.h
    live_watch_dlg.ui
    table_row_data.cpp
    table_row_data.h
    watch_cmb.cpp
    watch_cmb.h
)
