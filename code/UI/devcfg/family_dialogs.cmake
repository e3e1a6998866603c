# Dialogs and the keyboard page of this area; appended to UI_DEVCFG_SOURCES.
list(APPEND UI_DEVCFG_SOURCES
    dev_encode_cfg.cpp
    dev_encode_cfg.h
    dev_encode_cfg.ui
    dev_encode_cfg_encoding.cpp
    encode_rules.cpp
    encode_rules.h
    keyboard_widget.cpp
    keyboard_widget.h
    video_widget.cpp
    video_widget.h
)
