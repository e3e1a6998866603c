# Sources of this widget family; appended to UI_COMMON_SOURCES.
list(APPEND UI_COMMON_SOURCES
    model_ex.cpp
    model_ex.h
    no_focus_delegate.cpp
    no_focus_delegate.h
    parent_delegate.cpp
    parent_delegate.h
    table_rows.h
    ticked_rows.h
    pinyin_manager.cpp
    pinyin_manager.h
    table_view_ex.cpp
    table_view_ex.h
    txt_err_code.cpp
    txt_err_code.h
    color_table.h
    common_constants.h
)
