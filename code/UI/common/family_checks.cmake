# Check box widgets and the check table; appended to UI_COMMON_SOURCES.
list(APPEND UI_COMMON_SOURCES
    custom_check.cpp
    custom_check.h
    custom_check.ui
    custom_table_wdt.cpp
    custom_table_wdt.h
)
