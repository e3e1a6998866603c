# The report chart and its hover note; appended to UI_COUNTING_SOURCES.
list(APPEND UI_COUNTING_SOURCES
    custom_plot_ex.cpp
    custom_plot_ex.h
    infornote.cpp
    infornote.h
    infornote.ui
)
