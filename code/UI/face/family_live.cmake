# The live face tab's channel tree and its playing-channel map; appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_live_chn_panel.cpp
    face_live_chn_panel.h
)
