# Sources of the tab, module-button, title-bar and version-dialog family; appended to UI_SHELL_SOURCES.
list(APPEND UI_SHELL_SOURCES
    drop_frame.cpp
    drop_frame.h
    frame_title.ui
    icon_btn.cpp
    icon_btn.h
    icon_btn.ui
    login_lower_ver_dlg.cpp
    login_lower_ver_dlg.h
    login_lower_ver_dlg.ui
    login_ver_dlg.cpp
    login_ver_dlg.h
    login_ver_dlg.ui
    main_tab_button.cpp
    main_tab_button.h
    main_tab_button.ui
    module_btn.cpp
    module_btn.h
    module_btn.ui
    tab_ctrl_widget.cpp
    tab_ctrl_widget.h
)
# The upgrade dialog downloads through Qt Network; linked once ui_shell exists.
cmake_language(DEFER CALL target_link_libraries ui_shell PUBLIC Qt5::Network)
