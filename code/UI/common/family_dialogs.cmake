# Sources of this widget family; appended to UI_COMMON_SOURCES.
list(APPEND UI_COMMON_SOURCES
    dialog_ex.cpp
    dialog_ex.h
    dialog_title.cpp
    dialog_title.h
    dialog_title.ui
    group_info.cpp
    group_info.h
    group_info.ui
    my_messag_box.cpp
    my_messag_box.h
    my_messag_box.ui
    pop_info.cpp
    pop_info.h
    device_gone.h
    pop_info.ui
    pop_info_list.ui
    screen_place.cpp
    screen_place.h
    task_thread.cpp
    task_thread.h
    waitingdlg.cpp
    waitingdlg.h
)
# File dialogs behind hooks that tests replace.
list(APPEND UI_COMMON_SOURCES
    file_chooser.cpp
    file_chooser.h
    qt_translation.cpp
    qt_translation.h
)
