# Pages of this area (placeholders until built); appended to UI_PLAYBACK_SOURCES.
list(APPEND UI_PLAYBACK_SOURCES
    playback_form.cpp
    playback_form.h
)
