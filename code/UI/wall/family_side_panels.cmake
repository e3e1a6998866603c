# Side panels of the wall page: menu bar and wall buttons, channel and signal-source
# trees, scene list and the patrol veil.
list(APPEND UI_WALL_SOURCES
    pause_and_resume_btn.cpp
    pause_and_resume_btn.h
    wall_add_wall_btn.cpp
    wall_add_wall_btn.h
    wall_add_wall_btn.ui
    wall_channel_panel.cpp
    wall_channel_panel.h
    wall_chn_panel.cpp
    wall_chn_panel.h
    wall_chn_panel.ui
    wall_custom_menu.cpp
    wall_custom_menu.h
    wall_custom_menu.ui
    wall_local_chn.cpp
    wall_local_chn.h
    wall_local_chn.ui
    wall_patrol_progress.cpp
    wall_patrol_progress.h
    wall_patrol_progress.ui
    wall_scene_panel.cpp
    wall_scene_panel.h
    wall_scene_panel.ui
)
