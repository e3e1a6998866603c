# Sources of the cloud-device list that follows a cloud-account login; appended to
# UI_SHELL_SOURCES.
list(APPEND UI_SHELL_SOURCES
    cloud_dev_list_item.cpp
    cloud_dev_list_item.h
    get_nat_type_thread.cpp
    get_nat_type_thread.h
    login_cloud_device.cpp
    login_cloud_device.h
    login_cloud_device.ui
)
