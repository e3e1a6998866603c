# The sequence tree panel and the sequence page's table model; appended to UI_PTZ_SOURCES.
list(APPEND UI_PTZ_SOURCES
    patrol_model.cpp
    patrol_model.h
    patrol_panel.cpp
    patrol_panel.h
    patrol_panel.ui
)
