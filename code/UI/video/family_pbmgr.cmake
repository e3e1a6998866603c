# The pane's playback manager beyond its core file: timing and record-file playback,
# tags, locks, marks and smart search.
target_sources(ui_video PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/video_playback_mgr_util.h
    ${CMAKE_CURRENT_LIST_DIR}/video_playback_mgr_timing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_playback_mgr_marks.cpp
)
