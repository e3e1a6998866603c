# Channel tree of the live pages and the name dialog; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    live_video_chn_panel.cpp
    live_video_chn_panel.h
)
