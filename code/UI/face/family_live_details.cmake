# The live face tab's snapshot item, alarm tables and their models; appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    custom_list_widget_item.cpp
    custom_list_widget_item.h
    face_black_alarm_record_ex.cpp
    face_black_alarm_record_ex.h
    face_black_alarm_record_model.cpp
    face_black_alarm_record_model.h
    face_white_alarm_record_ex.cpp
    face_white_alarm_record_ex.h
    face_white_alarm_record_model.cpp
    face_white_alarm_record_model.h
    face_pic_view.cpp
    face_pic_view.h
    face_pic_full_screen.cpp
    face_pic_full_screen.h
    face_pic_full_screen.ui
    face_rect.cpp
    face_rect.h
    face_live_snap_detail.cpp
    face_live_snap_detail.h
    face_live_snap_detail.ui
    face_live_record_detail.cpp
    face_live_record_detail.h
    face_live_record_detail.ui
)
