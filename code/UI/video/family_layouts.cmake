# Pane layouts of a grid.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/layout_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_manager.h
)
