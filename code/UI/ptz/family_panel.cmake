# The PTZ panel of the pane grids, which the grids build through the video area's hook.
list(APPEND UI_PTZ_SOURCES
    video_ptz.cpp
    video_ptz.h
)
