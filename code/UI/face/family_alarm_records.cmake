# The alarm records page: blacklist and whitelist record tabs with their detail panels;
# appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_alarm_pics.cpp
    face_alarm_pics.h
    face_alarm_record_pages.cpp
    face_alarm_record_pages.h
    face_record_pager.cpp
    face_record_pager.h
    face_record_black_detail.cpp
    face_record_black_detail.h
    face_record_black_detail.ui
    face_record_white_detail.cpp
    face_record_white_detail.h
    face_record_white_detail.ui
    face_record_black.cpp
    face_record_black.h
    face_record_black.ui
    face_record_white.cpp
    face_record_white.h
    face_record_white.ui
    face_record_form.cpp
    face_record_form.h
    face_record_form.ui
)
