# Face libraries: the member import file's reader and the library dialog; appended to
# UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    import_background.cpp
    import_background.h
    face_lib_dlg.cpp
    face_lib_dlg.h
    face_lib_dlg.ui
)
# The library list.
list(APPEND UI_FACE_SOURCES
    face_lib_list.cpp
    face_lib_list.h
    face_lib_list.ui
)
# The custom member attributes and their rename dialog.
list(APPEND UI_FACE_SOURCES
    face_custom_property.cpp
    face_custom_property.h
    face_custom_property.ui
    face_custom_property_dlg.cpp
    face_custom_property_dlg.h
    face_custom_property_dlg.ui
)
