# Stream names shared by the stream choosers and the sequence lists.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/patrol_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/patrol_list.h
)
