# Base of the main window's pages; appended to UI_COMMON_SOURCES.
list(APPEND UI_COMMON_SOURCES
    page_form.cpp
    page_form.h
    favourites_root.h
)
# Stand-in page for pages not built yet.
list(APPEND UI_COMMON_SOURCES
    placeholder_page.cpp
    placeholder_page.h
)
# Renaming a widget for the style sheet after it was polished.
list(APPEND UI_COMMON_SOURCES
    restyle.cpp
    restyle.h
)
