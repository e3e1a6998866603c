# Pages of this area (placeholders until built); appended to UI_COUNTING_SOURCES.
list(APPEND UI_COUNTING_SOURCES
    passenger_form.cpp
    passenger_form.h
)
