# The wall page: its operation tab and its screen control tab with the power controls.
list(APPEND UI_WALL_SOURCES
    wall_form.ui
    wall_operate_form.cpp
    wall_operate_form.h
    wall_operate_form.ui
    wall_operate_walls.cpp
    wall_operate_scenes.cpp
    wall_config_form.cpp
    wall_config_form.h
    wall_config_form.ui
    wall_contral.cpp
    wall_contral.h
    wall_contral.ui
)
