# Playback pictures and their viewer, the playback right panel and the column
# recording-file tree.
list(APPEND UI_PLAYBACK_SOURCES
    file_tree_delegate.cpp
    file_tree_delegate.h
    file_tree_item.cpp
    file_tree_item.h
    file_tree_model.cpp
    file_tree_model.h
    file_tree_view_ex.cpp
    file_tree_view_ex.h
    playback_picture_view.cpp
    playback_picture_view.h
    playback_picture_view.ui
    playback_right_panel.cpp
    playback_right_panel.h
    playback_right_panel.ui
    show_picture_widget.cpp
    show_picture_widget.h
    show_picture_widget.ui
)
