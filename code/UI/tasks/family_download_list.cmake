# The task window's download list: rows, model, table view and delegate; appended to UI_TASKS_SOURCES.
list(APPEND UI_TASKS_SOURCES
    download_info_model.cpp
    download_info_model.h
    download_task_row.h
    progress_paint.h
    rec_download_table_view.cpp
    rec_download_table_view.h
    record_download_delegate.cpp
    record_download_delegate.h
)
