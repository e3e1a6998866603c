# The wall control panel with its window controls and virtual LED list.
list(APPEND UI_WALL_SOURCES
    wall_ctrl_led.cpp
    wall_ctrl_led.h
    wall_ctrl_led.ui
    wall_ctrl_panel.cpp
    wall_ctrl_panel.h
    wall_ctrl_panel.ui
    wall_ctrl_window.cpp
    wall_ctrl_window.h
    wall_ctrl_window.ui
)
