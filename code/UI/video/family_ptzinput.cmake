# A video surface that fetches decoded frames and paints them itself, with digital zoom,
# a 3D rectangle and the motion grid.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/video_play_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_play_widget.h
)
