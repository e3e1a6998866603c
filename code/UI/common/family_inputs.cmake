# Calendar, validated edits, IPv4 editor, search box, side-panel buttons and sub-tabs;
# appended to UI_COMMON_SOURCES.
list(APPEND UI_COMMON_SOURCES
    custom_calendar.cpp
    custom_calendar.h
    custom_calendar.ui
    custom_edit.cpp
    custom_edit.h
    ip_address.cpp
    ip_address.h
    ip_address.ui
    panelctrl_btn.cpp
    panelctrl_btn.h
    recent_folder.cpp
    recent_folder.h
    search_edit.cpp
    search_edit.h
    search_edit.ui
    sub_tab_widget.cpp
    sub_tab_widget.h
    text_fit.cpp
    text_fit.h
)
