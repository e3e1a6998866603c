#pragma once
// "Personal Info": adds an access-control person (id -1) or edits one. OK makes one
// library call; a refusal is shown and the dialog stays open with the input as typed.

#include "dialog_ex.h"
#include "svc_manager.h"

class QButtonGroup;

namespace Ui {
class AccessCtrlPersonDlg;
}

class AccessCtrlPersonDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessCtrlPersonDlg(COMMON_ID personId, QWidget* parent = nullptr);
    ~AccessCtrlPersonDlg() override;

    Ui::AccessCtrlPersonDlg* Form() const { return ui; }
    bool IsAdd() const { return m_bAdd; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::AccessCtrlPersonDlg* ui;
    QButtonGroup* m_genderGroup = nullptr;
    bool m_bAdd = true;
    CAcsPerson m_person;
};
