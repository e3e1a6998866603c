# Pages of this area (placeholders until built); appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_form.cpp
    map_form.h
)
