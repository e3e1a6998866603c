# The vehicle realtime tab's passing and alarm detail dialogs; appended to UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    vehicle_detail_picture.cpp
    vehicle_detail_picture.h
    vehicle_live_alarm_detail.cpp
    vehicle_live_alarm_detail.h
    vehicle_live_alarm_detail.ui
    vehicle_live_snap_detail.cpp
    vehicle_live_snap_detail.h
    vehicle_live_snap_detail.ui
)
