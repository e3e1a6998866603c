# The split-line overlay of wall sub-windows and binding cells, and the pane status bar.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/wall_grid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wall_grid.h
    ${CMAKE_CURRENT_LIST_DIR}/wall_pane_status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wall_pane_status.h
    ${CMAKE_CURRENT_LIST_DIR}/wall_pane_status.ui
)
