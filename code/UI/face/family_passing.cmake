# The picture cell and grid, and the pass-through records tab with its detail panel;
# appended to UI_FACE_SOURCES.
list(APPEND UI_FACE_SOURCES
    face_show_pictrue_wdt.cpp
    face_show_pictrue_wdt.h
    face_show_pictrue_wdt.ui
    pic_table_widget.cpp
    pic_table_widget.h
)
list(APPEND UI_FACE_SOURCES
    face_record_passing_detial.cpp
    face_record_passing_detial.h
    face_record_passing_detial.ui
    face_record_passing.cpp
    face_record_passing.h
    face_record_passing.ui
)
