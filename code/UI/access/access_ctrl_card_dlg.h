#pragma once
// "Add Card": adds one access card to a person; a refusal (such as a number another
// card holds) is shown and the dialog stays open.

#include "dialog_ex.h"
#include "svc_manager.h"

namespace Ui {
class AccessCtrlCardDlg;
}

class AccessCtrlCardDlg : public DialogEx
{
    Q_OBJECT
public:
    AccessCtrlCardDlg(COMMON_ID personId, const QString& personName, QWidget* parent = nullptr);
    ~AccessCtrlCardDlg() override;

    Ui::AccessCtrlCardDlg* Form() const { return ui; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::AccessCtrlCardDlg* ui;
    COMMON_ID m_personId;
};
