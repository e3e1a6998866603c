# Pages of this area (placeholders until built); appended to UI_USERS_SOURCES.
list(APPEND UI_USERS_SOURCES
    log_form.cpp
    log_form.h
)
