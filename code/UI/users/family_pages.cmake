# The operation log page, its table model and its detail dialog; appended to UI_USERS_SOURCES.
list(APPEND UI_USERS_SOURCES
    log_detail_info_dlg.cpp
    log_detail_info_dlg.h
    log_detail_info_dlg.ui
    log_form.cpp
    log_form.h
    log_form.ui
    log_model.cpp
    log_model.h
)
