# The pane under the mouse: geometry, hover, drag and drop, context menu, display ratio,
# digital zoom, fisheye mode, smart areas, wall hand-over; and its PTZ manager.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/video_play_mouse.cpp
)
