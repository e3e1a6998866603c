# The e-map page; appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_form.cpp
    map_form.h
    map_form.ui
)
