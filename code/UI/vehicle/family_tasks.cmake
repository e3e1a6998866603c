# The vehicle monitoring task list and its task dialog; appended to UI_VEHICLE_SOURCES.
list(APPEND UI_VEHICLE_SOURCES
    clicked_label.cpp
    clicked_label.h
    vehicle_config_dlg.cpp
    vehicle_config_dlg.h
    vehicle_config_dlg.ui
    vehicle_config_form.cpp
    vehicle_config_form.h
    vehicle_config_form.ui
)
