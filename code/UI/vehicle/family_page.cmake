# The vehicle page's generated form (its class is listed with the text tables); appended
# to UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    vehicle_form.ui
)
