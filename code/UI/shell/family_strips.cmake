# Sources of the main window's strips (tab bar, page area, status bar, title bar),
# the module gates and the About and customer-service dialogs; appended to UI_SHELL_SOURCES.
list(APPEND UI_SHELL_SOURCES
    about_dlg.cpp
    about_dlg.h
    about_dlg.ui
    custom_draw.cpp
    custom_draw.h
    custom_tab_widget.cpp
    custom_tab_widget.h
    customer_service_dlg.cpp
    customer_service_dlg.h
    customer_service_dlg.ui
    frame_central.cpp
    frame_central.h
    frame_gates.cpp
    frame_statue.cpp
    frame_statue.h
    frame_statue.ui
    frame_title.cpp
    frame_title.h
    title_drag.cpp
    title_drag.h
)
# The status bar holds the task windows.
cmake_language(DEFER CALL target_link_libraries ui_shell PUBLIC ui_tasks)
