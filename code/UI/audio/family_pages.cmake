# The audio page and its voice-state routing; appended to UI_AUDIO_SOURCES.
list(APPEND UI_AUDIO_SOURCES
    audio_form.cpp
    audio_form.h
    audio_form.ui
    voice_state.h
)
