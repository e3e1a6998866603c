# The monitoring task list, the task editor and its camera tree; appended to
# UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_config_chn_panel.cpp
    face_config_chn_panel.h
    face_config_dlg.cpp
    face_config_dlg.h
    face_config_dlg.ui
    face_config_form.cpp
    face_config_form.h
    face_config_form.ui
)
