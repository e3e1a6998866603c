# The library page's member table (model, view, delegate) and the member editor.
list(APPEND UI_FACE_SOURCES
    face_lib_memeber_model.cpp
    face_lib_memeber_model.h
    face_lib_member_view_ex.cpp
    face_lib_member_view_ex.h
    face_lib_member_delegate.cpp
    face_lib_member_delegate.h
    face_lib_member_dlg.cpp
    face_lib_member_dlg.h
    face_lib_member_dlg.ui
)
