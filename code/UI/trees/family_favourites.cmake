# Favourites tree and the dialogs that feed it.
target_sources(ui_trees PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/collect_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/collect_panel.h
    ${CMAKE_CURRENT_LIST_DIR}/collect_panel.ui
    ${CMAKE_CURRENT_LIST_DIR}/coll_chn_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/coll_chn_panel.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_collect_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/channel_collect_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_collect_dialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/add_channel_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/add_channel_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/add_channel_dialog.ui
)
