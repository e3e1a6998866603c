# The live grid and its two view sequences; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    custom_video_seq_display.cpp
    custom_video_seq_display.h
    default_video_seq_display.cpp
    default_video_seq_display.h
    live_video_manager.cpp
    live_video_manager.h
)
