# Decoding-device page, its table model, add task and decoder dialog; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    decoder_dev_model_ex.cpp
    decoder_dev_model_ex.h
    dev_add_dc_thread.h
    dev_decoder.cpp
    dev_decoder.h
    dev_decoder.ui
    dev_decoder_info.cpp
    dev_decoder_info.h
    dev_decoder_info.ui
)
