# The canvas's window opening, layers and LED commands, and the LED text box with its bar.
list(APPEND UI_WALL_SOURCES
    wall_led_pane.cpp
    wall_led_pane.h
    wall_led_pane.ui
    wall_pane_led_status.cpp
    wall_pane_led_status.h
    wall_pane_led_status.ui
    wall_scene_leds.cpp
    wall_scene_open.cpp
)
