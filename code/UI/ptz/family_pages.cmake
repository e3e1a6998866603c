# Pages of this area (placeholders until built); appended to UI_PTZ_SOURCES.
list(APPEND UI_PTZ_SOURCES
    patrol_form.cpp
    patrol_form.h
)
