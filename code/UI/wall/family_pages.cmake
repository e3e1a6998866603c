# Pages of this area; appended to UI_WALL_SOURCES.
list(APPEND UI_WALL_SOURCES
    wall_form.cpp
    wall_form.h
)
