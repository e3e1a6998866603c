# The pane, its label, its worker and the worker's thread.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/video_play.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_play.h
    ${CMAKE_CURRENT_LIST_DIR}/video_play.ui
    ${CMAKE_CURRENT_LIST_DIR}/native_child_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native_child_windows.h
    ${CMAKE_CURRENT_LIST_DIR}/video_label.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_label.h
    ${CMAKE_CURRENT_LIST_DIR}/video_background.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_background.h
    ${CMAKE_CURRENT_LIST_DIR}/video_background_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_back_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_back_thread.h
)
