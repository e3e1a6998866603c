# The pane grid, its camera information panel and the hook for its PTZ panel.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ptz_panel_base.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ptz_panel_base.h
    ${CMAKE_CURRENT_LIST_DIR}/video_area_hooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_area_hooks.h
    ${CMAKE_CURRENT_LIST_DIR}/video_camera_info.ui
    ${CMAKE_CURRENT_LIST_DIR}/video_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_manager.h
    ${CMAKE_CURRENT_LIST_DIR}/video_manager.ui
    ${CMAKE_CURRENT_LIST_DIR}/video_manager_actions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_manager_panels.cpp
)
