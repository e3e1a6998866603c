# Online device discovery; appended to UI_DEVICES_SOURCES.
list(APPEND UI_DEVICES_SOURCES
    dev_add_encode_info.cpp
    dev_add_encode_info.h
    dev_add_encode_info.ui
    dev_modify_ip_address_dlg.cpp
    dev_modify_ip_address_dlg.h
    dev_modify_ip_address_dlg.ui
    dev_search_config.cpp
    dev_search_config.h
    dev_search_config.ui
    dev_search_form.cpp
    dev_search_form.h
    dev_search_form.ui
    on_line_dev_model_ex.cpp
    on_line_dev_model_ex.h
)
