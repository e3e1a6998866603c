# Access-control persons and cards: the personnel tab with its table, and the person
# and card dialogs; appended to UI_ACCESS_SOURCES.
list(APPEND UI_ACCESS_SOURCES
    access_ctrl_card_dlg.cpp
    access_ctrl_card_dlg.h
    access_ctrl_card_dlg.ui
    access_ctrl_person_dlg.cpp
    access_ctrl_person_dlg.h
    access_ctrl_person_dlg.ui
    access_ctrl_person_form.cpp
    access_ctrl_person_form.h
    access_ctrl_person_form.ui
    acs_person_model_ex.cpp
    acs_person_model_ex.h
    acs_person_view_ex.cpp
    acs_person_view_ex.h
)
