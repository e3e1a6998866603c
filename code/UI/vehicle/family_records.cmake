# The vehicle alarm and passing record pages, their detail panels and their CSV
# exports; appended to UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    export_vehicle_record_thread.cpp
    export_vehicle_record_thread.h
    vehicle_record_alarm.cpp
    vehicle_record_alarm.h
    vehicle_record_alarm.ui
    vehicle_record_alarm_detail.cpp
    vehicle_record_alarm_detail.h
    vehicle_record_alarm_detail.ui
    vehicle_record_page.cpp
    vehicle_record_page.h
    vehicle_record_passing.cpp
    vehicle_record_passing.h
    vehicle_record_passing.ui
    vehicle_record_passing_detail.cpp
    vehicle_record_passing_detail.h
    vehicle_record_passing_detail.ui
    vehicle_record_pictures.cpp
    vehicle_record_pictures.h
)
