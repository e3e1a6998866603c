# The wall dialogs: window position, LED configuration, recording search and wall size.
list(APPEND UI_WALL_SOURCES
    wall_dialog_ranges.h
    wall_info.cpp
    wall_info.h
    wall_info.ui
    wall_led_info.cpp
    wall_led_info.h
    wall_led_info.ui
    wall_query_record.cpp
    wall_query_record.h
    wall_query_record.ui
    wall_screen_info.cpp
    wall_screen_info.h
    wall_screen_info.ui
)
