# The realtime tab: its channel tree, control bar and curve; appended to UI_COUNTING_SOURCES.
list(APPEND UI_COUNTING_SOURCES
    chart_colours.h
    custom_plot_real.cpp
    custom_plot_real.h
    passenger_real.cpp
    passenger_real.h
    passenger_real.ui
    passenger_real_chn_panel.cpp
    passenger_real_chn_panel.h
    passenger_real_play_ctrl.cpp
    passenger_real_play_ctrl.h
    passenger_real_play_ctrl.ui
)
