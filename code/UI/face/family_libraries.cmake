# Face libraries: the member import file's reader; appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    import_background.cpp
    import_background.h
)
