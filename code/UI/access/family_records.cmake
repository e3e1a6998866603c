# Entry/exit records: the records tab with its table, paging and CSV export;
# appended to UI_ACCESS_SOURCES.
list(APPEND UI_ACCESS_SOURCES
    access_ctrl_rcd_form.cpp
    access_ctrl_rcd_form.h
    access_ctrl_rcd_form.ui
    rcd_model_ex.cpp
    rcd_model_ex.h
    rcd_view_ex.cpp
    rcd_view_ex.h
)
