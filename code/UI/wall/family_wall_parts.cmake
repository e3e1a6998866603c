# The canvas's modes and codes, the area outline overlay and the alarm-linkage wall file.
list(APPEND UI_WALL_SOURCES
    alarm_pz_wall_ini.cpp
    alarm_pz_wall_ini.h
    ini_flie_cfg_base.cpp
    ini_flie_cfg_base.h
    wall_custom_grid.cpp
    wall_custom_grid.h
    wall_custom_screen.cpp
    wall_custom_screen.h
    wall_custom_screen.ui
    wall_types.h
)
