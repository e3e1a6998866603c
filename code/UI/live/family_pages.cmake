# Pages of this area (placeholders until built); appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
)
