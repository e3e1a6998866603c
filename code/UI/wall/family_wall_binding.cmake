# The binding grid with its screen cells, the bind and splice bar and the splice dialog.
list(APPEND UI_WALL_SOURCES
    wall_cfg_pane.cpp
    wall_cfg_pane.h
    wall_cfg_pane.ui
    wall_layout.cpp
    wall_layout.h
    wall_layout.ui
    wall_split_dlg.cpp
    wall_split_dlg.h
    wall_split_dlg.ui
    wall_wnd.cpp
    wall_wnd.h
    wall_wnd.ui
)
