# Channel tree of the live pages and the name dialog; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    group_info.cpp
    group_info.h
    group_info.ui
    live_video_chn_panel.cpp
    live_video_chn_panel.h
)
