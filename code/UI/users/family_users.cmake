# The user page, the user dialog with its rights table and its device and channel pickers;
# appended to UI_USERS_SOURCES.
list(APPEND UI_USERS_SOURCES
    permission_camera_panel.cpp
    permission_camera_panel.h
    permission_device_panel.cpp
    permission_device_panel.h
    privilege_model.cpp
    privilege_model.h
    privilege_view.cpp
    privilege_view.h
    user_form.cpp
    user_form.h
    user_form.ui
    user_info.cpp
    user_info.h
    user_info.ui
    user_model.cpp
    user_model.h
)
