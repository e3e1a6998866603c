# The floating fisheye panel of a pane grid.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/fisheye_ex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fisheye_ex.h
    ${CMAKE_CURRENT_LIST_DIR}/fisheye_ex.ui
)
