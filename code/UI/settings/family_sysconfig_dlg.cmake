# The client configuration dialog and its alarm, time-sync, e-mail and maintenance
# pages, with the seams the tests replace; appended to UI_SETTINGS_SOURCES.
list(APPEND UI_SETTINGS_SOURCES
    sys_config_alarm.cpp
    sys_config_alarm.h
    sys_config_alarm.ui
    sys_config_dlg.cpp
    sys_config_dlg.h
    sys_config_dlg.ui
    sys_config_file_dialog.cpp
    sys_config_file_dialog.h
    sys_config_mail.cpp
    sys_config_mail.h
    sys_config_mail.ui
    sys_config_maintenance.cpp
    sys_config_maintenance.h
    sys_config_maintenance.ui
    sys_config_service.cpp
    sys_config_service.h
    sys_config_service.ui
    sys_config_sound.cpp
    sys_config_sound.h
)
find_package(Qt5 REQUIRED COMPONENTS Multimedia)
# The test buttons play through QSoundEffect; linked once the library exists.
cmake_language(DEFER CALL target_link_libraries ui_settings PRIVATE Qt5::Multimedia)
