# The vehicle realtime tab's channel tree and its playing-channel map; appended to
# UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    vehicle_live_chn_panel.cpp
    vehicle_live_chn_panel.h
)
