# The graphics scene the canvas and the face picture viewer share; it includes nothing
# of the page. Appended to UI_EMAP_SOURCES.
list(APPEND UI_EMAP_SOURCES
    map_scene.cpp
    map_scene.h
)
