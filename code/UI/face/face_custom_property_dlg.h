#pragma once
// "Custom Attribute": renames one custom member attribute. Built on the opener's stack
// and run with exec(); the attribute list rebuilds on the service's event.

#include "dialog_ex.h"
#include "svc_face.h"

namespace Ui {
class FaceCustomPropertyDlg;
}

class FaceCustomPropertyDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceCustomPropertyDlg(const CCustomProperty& property, QWidget* parent);
    ~FaceCustomPropertyDlg() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::FaceCustomPropertyDlg* ui;
    CCustomProperty m_property;
};
