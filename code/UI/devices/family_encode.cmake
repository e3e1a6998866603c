# Encoding-device page, its device table and clock synchronisation; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    decode_delegate.cpp
    decode_delegate.h
    decode_manager_view_ex.cpp
    decode_manager_view_ex.h
    dev_encode.cpp
    dev_encode.h
    dev_encode.ui
    encode_dev_model_ex.cpp
    encode_dev_model_ex.h
    time_sync_thread.cpp
    time_sync_thread.h
)
