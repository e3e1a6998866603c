#pragma once
// "Face Library": names a new face library (id 0 or less) or renames one. Built on the
// opener's stack and run with exec(); the library list rebuilds on the service's event.
//   FaceLibDlg dlg(lib, this);
//   dlg.exec();

#include "dialog_ex.h"
#include "svc_face.h"

namespace Ui {
class FaceLibDlg;
}

class FaceLibDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceLibDlg(const CFaceLibInfo& lib, QWidget* parent);
    ~FaceLibDlg() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::FaceLibDlg* ui;
    CFaceLibInfo* m_pLib;
    bool m_bNew;
};
