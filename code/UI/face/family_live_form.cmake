# The live face monitoring tab; appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_live_form.cpp
    face_live_form.h
    face_live_form.ui
)
