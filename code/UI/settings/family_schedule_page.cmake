# The schedule editor with its templates, holiday and copy dialogs, and the
# recording-schedule page; appended to UI_SETTINGS_SOURCES.
list(APPEND UI_SETTINGS_SOURCES
    add_holiday_dlg.cpp
    add_holiday_dlg.h
    add_holiday_dlg.ui
    plan_model.cpp
    plan_model.h
    rec_plan_chn_panel.cpp
    rec_plan_chn_panel.h
    rec_plan_copy_panel.cpp
    rec_plan_copy_panel.h
    rec_plan_copy_to.cpp
    rec_plan_copy_to.h
    rec_plan_copy_to.ui
    rec_plan_edit.cpp
    rec_plan_edit.h
    rec_plan_edit.ui
    rec_plan_template_rename.cpp
    rec_plan_template_rename.h
    rec_plan_template_rename.ui
    template_dlg.cpp
    template_dlg.h
    template_dlg.ui
)
