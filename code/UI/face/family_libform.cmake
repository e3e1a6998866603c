# The library page with its member browser and the text functions shared by every face
# form; appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_lib_form.cpp
    face_lib_form.h
    face_lib_form.ui
)
