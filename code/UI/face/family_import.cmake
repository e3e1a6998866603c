# The member import dialog (its worker lives in import_background); appended to
# UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_import_dlg.cpp
    face_import_dlg.h
    face_import_dlg.ui
)
