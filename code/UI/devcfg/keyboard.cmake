# The network keyboard page; appended to UI_DEVCFG_SOURCES.
list(APPEND UI_DEVCFG_SOURCES
    camera_info_model_ex.cpp
    camera_info_model_ex.h
    jq_wall_info_model_ex.cpp
    jq_wall_info_model_ex.h
    keyboard_cam_modify_dlg.cpp
    keyboard_cam_modify_dlg.h
    keyboard_cam_modify_dlg.ui
    keyboard_camera_cfg.cpp
    keyboard_camera_cfg.h
    keyboard_camera_cfg.ui
    keyboard_common.cpp
    keyboard_common.h
    keyboard_device_dlg.cpp
    keyboard_device_dlg.h
    keyboard_device_dlg.ui
    keyboard_jq_wall_cfg.cpp
    keyboard_jq_wall_cfg.h
    keyboard_jq_wall_cfg.ui
    keyboard_jq_wall_dlg.cpp
    keyboard_jq_wall_dlg.h
    keyboard_jq_wall_dlg.ui
    keyboard_jq_wall_mod_dlg.cpp
    keyboard_jq_wall_mod_dlg.h
    keyboard_jq_wall_mod_dlg.ui
    keyboard_widget.ui
)
