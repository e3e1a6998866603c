#pragma once
// Asks whether to overwrite the current saved item or to save it under a new name.
// The caller gives the current item and reads the choice after an accepted exec().
//   ViewSaveDlg dlg(this);
//   dlg.SetTitle(tr("Save View"));
//   dlg.SetCurrentView(id, name);
//   QString name;
//   if (dlg.exec() == 1 && dlg.IsSaveAs(name)) ...

#include <QString>

#include "dialog_ex.h"

class QButtonGroup;

namespace Ui {
class ViewSaveDlg;
}

class ViewSaveDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit ViewSaveDlg(QWidget* parent = nullptr);
    ~ViewSaveDlg() override;

    // An id of 1 or more offers "Save (name)"; below 1 only "Save As" is possible.
    void SetCurrentView(long long id, const QString& name);
    // True with the entered name when "Save As" is chosen; name is untouched otherwise.
    bool IsSaveAs(QString& name) const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::ViewSaveDlg* ui;
    QButtonGroup* m_pGroup = nullptr;
};
