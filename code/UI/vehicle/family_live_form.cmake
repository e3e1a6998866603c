# The vehicle realtime monitoring tab; appended to UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    custom_vehicle_list_widget_item.cpp
    custom_vehicle_list_widget_item.h
    vehicle_live_form.cpp
    vehicle_live_form.h
    vehicle_live_form.ui
)
