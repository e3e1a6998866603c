# The recording schedule page; appended to UI_SETTINGS_SOURCES.
list(APPEND UI_SETTINGS_SOURCES
    rec_plan_form.cpp
    rec_plan_form.h
    rec_plan_form.ui
)
