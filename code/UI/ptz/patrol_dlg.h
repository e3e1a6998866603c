#pragma once
// The sequence editor: name, interval, enable state, remarks and the items, picked from
// a channel tree and ordered in the item table. OK sends the whole record (add or
// modify) and closes only when the library takes it.
//   PatrolDlg dlg(&patrol, this);  // nullptr: a new sequence
//   dlg.exec();

#include "dialog_ex.h"
#include "svc_patrol.h"

namespace Ui {
class PatrolDlg;
}

class PatrolDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit PatrolDlg(const CPatrolBean* patrol, QWidget* parent = nullptr);
    ~PatrolDlg() override;

    // The widgets from the dialog's record, and back.
    void ShowPatrol();
    bool CollectPatrol();

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    // Undoes a check that would take the table past its item limit.
    void SelchlChanged();

private:
    Ui::PatrolDlg* ui;
    bool m_bAdd = true;
    CPatrolBean m_patrol;
};
