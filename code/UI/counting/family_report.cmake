# The report tab's query, progress layer, table, channel tree and export; appended to
# UI_COUNTING_SOURCES.
list(APPEND UI_COUNTING_SOURCES
    passenger_model_ex.cpp
    passenger_model_ex.h
    passenger_progress.cpp
    passenger_progress.h
    passenger_progress.ui
    passenger_report.ui
    passenger_video_chn_panel.cpp
    passenger_video_chn_panel.h
)
