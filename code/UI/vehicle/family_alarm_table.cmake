# The vehicle realtime tab's alarm table; appended to UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    vehicle_alarm_record_delegate.cpp
    vehicle_alarm_record_delegate.h
    vehicle_alarm_record_ex.cpp
    vehicle_alarm_record_ex.h
    vehicle_alarm_record_model.cpp
    vehicle_alarm_record_model.h
)
