# Week schedule grid, its painting and the day-period editor; appended to UI_SETTINGS_SOURCES.
list(APPEND UI_SETTINGS_SOURCES
    rec_plan_delegate.cpp
    rec_plan_delegate.h
    rec_plan_table_view_ex.cpp
    rec_plan_table_view_ex.h
    rec_plan_time_section.cpp
    rec_plan_time_section.h
    rec_plan_time_section.ui
    rec_plan_view_header.cpp
    rec_plan_view_header.h
    time_section.cpp
    time_section.h
    time_section.ui
)
