# The live view page; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    live_form.cpp
    live_form.h
    live_form.ui
)
