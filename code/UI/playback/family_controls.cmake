# The channel picker, the pane grid, the record-type chooser and the control bar.
list(APPEND UI_PLAYBACK_SOURCES
    playback_playctrl.cpp
    playback_playctrl.h
    playback_playctrl.ui
    playback_types.h
    playback_video_chn_panel.cpp
    playback_video_chn_panel.h
    playback_video_manager.cpp
    playback_video_manager.h
    rcd_type_combo_box.cpp
    rcd_type_combo_box.h
)
