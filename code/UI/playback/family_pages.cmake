# The playback page; appended to UI_PLAYBACK_SOURCES.
list(APPEND UI_PLAYBACK_SOURCES
    playback_form.cpp
    playback_form.h
    playback_form.ui
    playback_form_clips.cpp
    playback_form_search.cpp
    playback_form_tags.cpp
)
