# The PTZ panel of the pane grids, which the grids build through the video area's hook.
list(APPEND UI_PTZ_SOURCES
    ptz_patrol_combo_box.cpp
    ptz_patrol_combo_box.h
    ptz_preset_combo_box.cpp
    ptz_preset_combo_box.h
    video_ptz.cpp
    video_ptz.h
    video_ptz.ui
)
