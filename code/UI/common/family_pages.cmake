# Base of the main window's pages; appended to UI_COMMON_SOURCES.
list(APPEND UI_COMMON_SOURCES
    page_form.cpp
    page_form.h
)
