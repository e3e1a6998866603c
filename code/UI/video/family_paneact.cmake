# The pane's actions and their dialogs: image settings, alarm outputs and the manual
# snapshot dialog with its tiles.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/alarm_out_ctrl_dlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alarm_out_ctrl_dlg.h
    ${CMAKE_CURRENT_LIST_DIR}/alarm_out_ctrl_dlg.ui
    ${CMAKE_CURRENT_LIST_DIR}/image_enhance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_enhance.h
    ${CMAKE_CURRENT_LIST_DIR}/image_enhance.ui
    ${CMAKE_CURRENT_LIST_DIR}/manual_snap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/manual_snap.h
    ${CMAKE_CURRENT_LIST_DIR}/manual_snap.ui
    ${CMAKE_CURRENT_LIST_DIR}/manual_snap_item.cpp
    ${CMAKE_CURRENT_LIST_DIR}/manual_snap_item.h
    ${CMAKE_CURRENT_LIST_DIR}/manual_snap_item.ui
    ${CMAKE_CURRENT_LIST_DIR}/video_play_actions.cpp
)
