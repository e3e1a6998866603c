#pragma once
// "Add Alarm Type": which sub-types belong to the alarm control panel group (5005) or
// the door access control group (5006). OK hands the library both groups; members the
// tree cannot show (no name, or outside the mode's id range) stay in the group.

#include <QString>

#include "dialog_ex.h"

class TreeModel;

namespace Ui {
class AlarmConfigSubType;
}

class AlarmConfigSubType : public DialogEx
{
    Q_OBJECT
public:
    // controlPanel: true for group 5005, false for 5006.
    explicit AlarmConfigSubType(bool controlPanel, QWidget* parent = nullptr);
    ~AlarmConfigSubType() override;

    TreeModel* Tree() const { return m_treeModel; }

    // Connected by pointer: no object of the form is called so.
    void on_FilterAlarm(QString text);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void FillTree();
    bool InMode(long long id) const;

    Ui::AlarmConfigSubType* ui;
    bool m_controlPanel;
    TreeModel* m_treeModel = nullptr;
};
