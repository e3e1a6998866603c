#pragma once
// "Template Info": edits the stored schedule templates in a schedule editor in template
// mode; "Save" there stores the working template. Left through the title bar.

#include "dialog_ex.h"

namespace Ui {
class TemplateDlg;
}
class RecPlanEdit;

class TemplateDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit TemplateDlg(QWidget* parent = nullptr);
    ~TemplateDlg() override;

    RecPlanEdit* Editor() const;

public slots:
    void OnClickOk(bool& bResult);

private:
    Ui::TemplateDlg* ui;
};
