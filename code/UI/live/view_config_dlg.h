#pragma once
// The view editor. Not built yet: an empty modal dialog with the editor's constructor.

#include "dialog_ex.h"

class CViewBean;

class ViewConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    // view: the view to edit, or null for a new one.
    explicit ViewConfigDlg(CViewBean* view, QWidget* parent = nullptr);
};
