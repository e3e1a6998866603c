# Pages of this area (placeholders until built); appended to UI_CLOUD_SOURCES.
list(APPEND UI_CLOUD_SOURCES
    dev_cloud.cpp
    dev_cloud.h
)
