# The library page's text functions shared by every face form; appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_lib_form.cpp
    face_lib_form.h
)
