# Face libraries: the member import file's reader and the library dialog; appended to
# UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    import_background.cpp
    import_background.h
    face_lib_dlg.cpp
    face_lib_dlg.h
    face_lib_dlg.ui
)
