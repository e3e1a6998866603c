# The canvas's scene loading, library events, drops, maximising and locks; its batch
# commands and their tasks; its split templates with the custom split dialog; one wall
# with its scene commands, and the wall tabs.
list(APPEND UI_WALL_SOURCES
    custom_wall.cpp
    custom_wall.h
    custom_wall.ui
    wall_area.cpp
    wall_area.h
    wall_area.ui
    wall_scene_batch.cpp
    wall_scene_edit.cpp
    wall_scene_edit.h
    wall_scene_edit.ui
    wall_scene_events.cpp
    wall_scene_split.cpp
    wall_scene_tasks.cpp
    wall_scene_tasks.h
    wall_video_wall.cpp
    wall_video_wall.h
    wall_video_wall.ui
)
