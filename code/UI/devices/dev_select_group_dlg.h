#pragma once
// "Select Group": the operator picks the camera group that devices being added join,
// and may create a group on the spot. Run modally; GetGroupId after an accepted run.

#include "dialog_ex.h"

class TreeModel;

namespace Ui {
class DevSelectGroupDlg;
}

class DevSelectGroupDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSelectGroupDlg(QWidget* parent);
    ~DevSelectGroupDlg() override;

    // The group confirmed with OK; 1 (the default group) until then.
    long long GetGroupId() const { return m_groupId; }
    // Lists the library's groups again, in its order, none selected.
    void LoadGroups();

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();
    void on_addBtn_clicked();
    void onFilterGroup(const QString& text);

private:
    Ui::DevSelectGroupDlg* ui;
    TreeModel* m_pModel = nullptr;
    long long m_groupId = 1;
};
