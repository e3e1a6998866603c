# The pane's live and playback control, and the single-pane video window.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/video_play_control.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_play_dlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_play_dlg.h
    ${CMAKE_CURRENT_LIST_DIR}/video_play_dlg.ui
    ${CMAKE_CURRENT_LIST_DIR}/widget_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget_form.h
    ${CMAKE_CURRENT_LIST_DIR}/widget_form.ui
)
