# Text tables, CSV fields and export pictures, preset box, icon button, progress and exit dialogs, title bar of pop-up windows.
list(APPEND UI_COMMON_SOURCES
    csv_text.h
    export_pictures.cpp
    export_pictures.h
    fit_width.h
    custom_icon_btn.cpp
    custom_icon_btn.h
    exit_dialog.cpp
    exit_dialog.h
    exit_dialog.ui
    preset_combo_box.cpp
    preset_combo_box.h
    progress_bar_dialog.cpp
    progress_bar_dialog.h
    progress_bar_dialog.ui
    txt_log_str.cpp
    txt_log_str.h
    txt_rc.cpp
    txt_rc.h
    user_rights.cpp
    user_rights.h
    widget_title.cpp
    widget_title.h
    widget_title.ui
)
