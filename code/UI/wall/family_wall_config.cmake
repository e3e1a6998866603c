# The add/edit wall dialog with its decoder tree and the output format dialog.
list(APPEND UI_WALL_SOURCES
    decoder_chnconfig.cpp
    decoder_chnconfig.h
    decoder_chnconfig.ui
    decoder_panel.cpp
    decoder_panel.h
    decoder_panel.ui
    wall_config_dlg.cpp
    wall_config_dlg.h
    wall_config_dlg.ui
)
