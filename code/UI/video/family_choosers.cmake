# The layout chooser pop-up and the stream chooser dialog.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/grid_item_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid_item_widget.h
    ${CMAKE_CURRENT_LIST_DIR}/play_ctrl_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/play_ctrl_layout.h
    ${CMAKE_CURRENT_LIST_DIR}/play_ctrl_layout.ui
    ${CMAKE_CURRENT_LIST_DIR}/play_select_stream.cpp
    ${CMAKE_CURRENT_LIST_DIR}/play_select_stream.h
    ${CMAKE_CURRENT_LIST_DIR}/play_select_stream.ui
)
