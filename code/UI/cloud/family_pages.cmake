# Pages of this area; appended to UI_CLOUD_SOURCES.
list(APPEND UI_CLOUD_SOURCES
    dev_cloud.cpp
    dev_cloud.h
    dev_cloud.ui
    dev_cloud_detail.cpp
    dev_cloud_detail.h
    dev_cloud_detail.ui
    dev_cloud_login.cpp
    dev_cloud_login.h
    dev_cloud_login.ui
    dev_cloud_login_thread.h
    dev_cloud_logout_thread.h
    dev_cloud_manage_thread.h
    dev_cloud_refresh_thread.h
)
