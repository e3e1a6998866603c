# Sources of this widget family; appended to UI_COMMON_SOURCES.
list(APPEND UI_COMMON_SOURCES
)
