# Pages of this area (placeholders until built); appended to UI_AUDIO_SOURCES.
list(APPEND UI_AUDIO_SOURCES
    audio_form.cpp
    audio_form.h
)
