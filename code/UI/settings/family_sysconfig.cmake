# The settings pages (video, start-up, snapshot, recording, log, serial port, audio)
# and what they share; appended to UI_SETTINGS_SOURCES.
list(APPEND UI_SETTINGS_SOURCES
    sys_config_audio.cpp
    sys_config_audio.h
    sys_config_audio.ui
    sys_config_common.cpp
    sys_config_common.h
    sys_config_log.cpp
    sys_config_log.h
    sys_config_log.ui
    sys_config_pic.cpp
    sys_config_pic.h
    sys_config_pic.ui
    sys_config_rec.cpp
    sys_config_rec.h
    sys_config_rec.ui
    sys_config_serial.cpp
    sys_config_serial.h
    sys_config_serial.ui
    sys_config_start.cpp
    sys_config_start.h
    sys_config_start.ui
    sys_config_video.cpp
    sys_config_video.h
    sys_config_video.ui
)
