# The map items (hot spots and zones) with their colours and the hot-spot dialog;
# appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_graphics_item.cpp
    map_graphics_item.h
    map_point_edit.cpp
    map_point_edit.h
    map_point_edit.ui
)
