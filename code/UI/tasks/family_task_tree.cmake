# The task window's batch tree: items, model, delegate and view; appended to UI_TASKS_SOURCES.
list(APPEND UI_TASKS_SOURCES
    task_tree_item.cpp
    task_tree_item.h
    task_tree_model.cpp
    task_tree_model.h
    task_tree_view_ex.cpp
    task_tree_view_ex.h
    upgrade_delegate.cpp
    upgrade_delegate.h
)
