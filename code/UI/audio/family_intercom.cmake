# The two-way audio screen, its status line and device picture, and the audio control bar.
target_sources(ui_audio PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/intercom_device.cpp
    ${CMAKE_CURRENT_LIST_DIR}/intercom_device.h
    ${CMAKE_CURRENT_LIST_DIR}/intercom_device.ui
    ${CMAKE_CURRENT_LIST_DIR}/intercom_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/intercom_form.h
    ${CMAKE_CURRENT_LIST_DIR}/intercom_form.ui
    ${CMAKE_CURRENT_LIST_DIR}/intercom_play_ctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/intercom_play_ctrl.h
    ${CMAKE_CURRENT_LIST_DIR}/intercom_play_ctrl.ui
    ${CMAKE_CURRENT_LIST_DIR}/intercom_status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/intercom_status.h
    ${CMAKE_CURRENT_LIST_DIR}/intercom_status.ui
)
