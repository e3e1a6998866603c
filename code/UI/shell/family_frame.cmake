# Sources of the main window (construction, pages, events and sound, per-user state,
# exit) and its auxiliary monitor windows; appended to UI_SHELL_SOURCES.
list(APPEND UI_SHELL_SOURCES
    auxiliary_monitor_form.cpp
    auxiliary_monitor_form.h
    auxiliary_monitor_form.ui
    auxiliary_title_form.cpp
    auxiliary_title_form.h
    auxiliary_title_form.ui
    frame.ui
    frame_events.cpp
    frame_exit.cpp
    frame_state.cpp
    pic_transfer_thread.cpp
    pic_transfer_thread.h
    play_sound_handle.cpp
    play_sound_handle.h
    set_new_disk_mode_thread.h
)
# The pages' areas, and Qt Multimedia for the alarm sound; linked once ui_shell exists.
cmake_language(DEFER CALL target_link_libraries ui_shell PUBLIC
    ui_alarm ui_alarmcfg ui_audio ui_cloud ui_counting ui_devices ui_emap ui_live ui_playback ui_ptz
    ui_settings ui_users ui_wall Qt5::Multimedia)
