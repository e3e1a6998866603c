# The face page and the exports of the three record tabs; appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_form.cpp
    face_form.h
    face_form.ui
    face_record_export_thread.cpp
    face_record_export_thread.h
    export_record_passing_thread.cpp
    export_record_passing_thread.h
    export_b_record_thread.cpp
    export_b_record_thread.h
    export_w_record_thread.cpp
    export_w_record_thread.h
)
