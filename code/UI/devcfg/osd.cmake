# The OSD page of the configuration dialog; appended to UI_DEVCFG_SOURCES.
list(APPEND UI_DEVCFG_SOURCES
    custom_combo_box.cpp
    custom_combo_box.h
    custom_line_edit.cpp
    custom_line_edit.h
    dev_encode_cfg_osd.cpp
    osd_code_table.h
    table_row_data_osd.cpp
    table_row_data_osd.h
)
