# The download window's channel tree.
list(APPEND UI_PLAYBACK_SOURCES
    multi_download_chn_panel.cpp
    multi_download_chn_panel.h
)
