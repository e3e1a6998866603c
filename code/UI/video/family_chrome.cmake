# The pane's chrome: toolbar and overlay forms, the speed and volume pop-ups, the
# stream-figure texts and the hooks into page areas.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/pane_page_hooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pane_page_hooks.h
    ${CMAKE_CURRENT_LIST_DIR}/video_camera_info.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_camera_info.h
    ${CMAKE_CURRENT_LIST_DIR}/video_play_ctrl.ui
    ${CMAKE_CURRENT_LIST_DIR}/video_play_status.ui
    ${CMAKE_CURRENT_LIST_DIR}/video_speed.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_speed.h
    ${CMAKE_CURRENT_LIST_DIR}/video_speed.ui
    ${CMAKE_CURRENT_LIST_DIR}/video_volume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_volume.h
    ${CMAKE_CURRENT_LIST_DIR}/video_volume.ui
)
