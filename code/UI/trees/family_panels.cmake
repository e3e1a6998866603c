# Device tree panel and logical channel tree panel: the bases of every channel picker.
target_sources(ui_trees PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/device_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device_panel.h
    ${CMAKE_CURRENT_LIST_DIR}/device_panel.ui
    ${CMAKE_CURRENT_LIST_DIR}/logic_device_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logic_device_panel.h
)
