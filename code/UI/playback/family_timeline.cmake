# The playback timeline: ruler, row painter, view, model and form.
list(APPEND UI_PLAYBACK_SOURCES
    playback_timeline_delegate.cpp
    playback_timeline_delegate.h
    playback_timeline_form.cpp
    playback_timeline_form.h
    playback_timeline_form.ui
    record_result_model.cpp
    record_result_model.h
    time_line_view_header.cpp
    time_line_view_header.h
    timeline_view.cpp
    timeline_view.h
)
