# Dialogs and the keyboard page of this area (placeholders until built); appended to UI_DEVCFG_SOURCES.
list(APPEND UI_DEVCFG_SOURCES
    dev_encode_cfg.cpp
    dev_encode_cfg.h
    keyboard_widget.cpp
    keyboard_widget.h
)
