# The wall canvas's framed grid and its pane status bar, in their least form.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/wall_grid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wall_grid.h
    ${CMAKE_CURRENT_LIST_DIR}/wall_pane_status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wall_pane_status.h
)
