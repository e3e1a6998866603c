# The pane's companions: state record, actions, toolbar, overlay, slider, playback
# manager, PTZ manager and channel sequence.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/action_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/action_manager.h
    ${CMAKE_CURRENT_LIST_DIR}/custom_slider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/custom_slider.h
    ${CMAKE_CURRENT_LIST_DIR}/playing_channel_map.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playing_channel_map.h
    ${CMAKE_CURRENT_LIST_DIR}/playing_wnd_hooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playing_wnd_hooks.h
    ${CMAKE_CURRENT_LIST_DIR}/smart_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/smart_search.h
    ${CMAKE_CURRENT_LIST_DIR}/video_playback_mgr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_playback_mgr.h
    ${CMAKE_CURRENT_LIST_DIR}/video_play_ctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_play_ctrl.h
    ${CMAKE_CURRENT_LIST_DIR}/video_play_status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_play_status.h
    ${CMAKE_CURRENT_LIST_DIR}/video_play_status_bean.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_play_status_bean.h
    ${CMAKE_CURRENT_LIST_DIR}/video_ptz_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_ptz_manager.h
    ${CMAKE_CURRENT_LIST_DIR}/video_seq_display.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_seq_display.h
)
