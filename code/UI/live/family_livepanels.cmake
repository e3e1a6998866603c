# History panel, live control bar and the saved-view page; appended to UI_LIVE_SOURCES.
list(APPEND UI_LIVE_SOURCES
    history_panel.cpp
    history_panel.h
    history_panel.ui
    live_play_ctrl.cpp
    live_play_ctrl.h
    live_play_ctrl.ui
    view_config_form.cpp
    view_config_form.h
    view_config_form.ui
    view_config_model.cpp
    view_config_model.h
)
