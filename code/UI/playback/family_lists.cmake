# Playback lists: recording files, recording tags and locked recordings with their painters.
list(APPEND UI_PLAYBACK_SOURCES
    file_item_delegate.cpp
    file_item_delegate.h
    playback_delegates.cpp
    playback_delegates.h
    playback_file_view.cpp
    playback_file_view.h
    playback_file_view.ui
    playback_custom_tag.cpp
    playback_custom_tag.h
    playback_custom_tag.ui
    playback_lock_detail.cpp
    playback_lock_detail.h
    playback_lock_detail.ui
    playback_lock_file.cpp
    playback_lock_file.h
    playback_lock_file.ui
    playback_tag_view.cpp
    playback_tag_view.h
    playback_tag_view.ui
    record_tag_delegate.cpp
    record_tag_delegate.h
    record_time_text.cpp
    record_time_text.h
)
