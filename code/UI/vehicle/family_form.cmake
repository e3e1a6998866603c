# The vehicle page's text tables shared by every vehicle form; appended to UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    vehicle_form.cpp
    vehicle_form.h
)
