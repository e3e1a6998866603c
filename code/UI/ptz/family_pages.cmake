# Pages of this area; appended to UI_PTZ_SOURCES.
list(APPEND UI_PTZ_SOURCES
    patrol_form.cpp
    patrol_form.h
    patrol_form.ui
)
