# The people-counting page and its report tab; appended to UI_COUNTING_SOURCES.
list(APPEND UI_COUNTING_SOURCES
    passenger_form.cpp
    passenger_form.h
    passenger_form.ui
    passenger_report.cpp
    passenger_report.h
)
