#pragma once
// The one-field name dialog for naming a group or renaming a camera or a group. It
// reads "Add" until SetGroupName puts a name in and relabels the button "OK".
//   GroupInfo dlg(this);
//   dlg.SetGroupName(name);
//   if (dlg.exec() == QDialog::Accepted) name = dlg.GetGroupName();

#include <QString>
#include <functional>

#include "dialog_ex.h"

namespace Ui {
class GroupInfo;
}

class GroupInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit GroupInfo(QWidget* parent = nullptr);
    ~GroupInfo() override;

    void SetGroupName(const QString& name);
    QString GetGroupName() const;
    // Called with a name that passed the length checks; 0 accepts the dialog, another
    // result code shows its text and keeps the dialog open with the name typed.
    using Commit = std::function<int(const QString& name)>;
    void SetCommit(const Commit& commit) { m_commit = commit; }

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::GroupInfo* ui;
    Commit m_commit;
};
