# Pages of this area (placeholders until built); appended to UI_WALL_SOURCES.
list(APPEND UI_WALL_SOURCES
    wall_form.cpp
    wall_form.h
)
