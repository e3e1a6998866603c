# The canvas's modes, codes and coordinates, the movable box base, the windows' split arrangements, the area outline overlay and the alarm-linkage wall file.
list(APPEND UI_WALL_SOURCES
    alarm_pz_wall_ini.cpp
    alarm_pz_wall_ini.h
    ini_flie_cfg_base.cpp
    ini_flie_cfg_base.h
    wall_custom_grid.cpp
    wall_custom_grid.h
    wall_custom_screen.cpp
    wall_custom_screen.h
    wall_custom_screen.ui
    wall_pane_base.cpp
    wall_pane_base.h
    wall_pane_base.ui
    wall_scene.cpp
    wall_scene.h
    wall_scene_coords.cpp
    wall_scene_coords.h
    wall_screen_layouts.cpp
    wall_screen_layouts.h
    wall_types.h
)
# The wall window with its status strip and sub-windows, the sub-window's play task and
# its decoding information dialog.
list(APPEND UI_WALL_SOURCES
    wall_drop_play_thread.cpp
    wall_drop_play_thread.h
    wall_pane.cpp
    wall_pane.h
    wall_pane.ui
    wall_screen.cpp
    wall_screen.h
    wall_screen.ui
    wall_screen_status.cpp
    wall_screen_status.h
    wall_screen_status.ui
    wall_wnd_info.cpp
    wall_wnd_info.h
    wall_wnd_info.ui
)
