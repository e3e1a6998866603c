# The sequence item table and the stream names shared by the stream choosers.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/patrol_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/patrol_list.h
    ${CMAKE_CURRENT_LIST_DIR}/patrol_list.ui
)
