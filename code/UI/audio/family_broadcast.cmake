# The audio channel trees and the broadcast screen.
target_sources(ui_audio PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/broadcast_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/broadcast_form.h
    ${CMAKE_CURRENT_LIST_DIR}/broadcast_form.ui
    ${CMAKE_CURRENT_LIST_DIR}/broadcast_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/broadcast_panel.h
    ${CMAKE_CURRENT_LIST_DIR}/intercom_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/intercom_panel.h
)
