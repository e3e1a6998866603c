#pragma once
// The one-field name dialog for naming a group or renaming a camera or a group. It
// reads "Add" until SetGroupName puts a name in and relabels the button "OK".
//   GroupInfo dlg(this);
//   dlg.SetGroupName(name);
//   if (dlg.exec() == QDialog::Accepted) name = dlg.GetGroupName();

#include <QString>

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

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::GroupInfo* ui;
};
