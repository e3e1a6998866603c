#pragma once
// The member editor: name, gender, date of birth, native place, ID type and number and
// the enabled custom attributes of one existing member, with the member's photo above.
// Built on the library page's stack and run with exec(); saving goes straight to the
// service, and the page re-queries on the service's member event.
//   FaceLibMemberDlg dlg(m_nLibId, *m_members.at(row), this);
//   dlg.exec();

#include "dialog_ex.h"
#include "svc_face.h"

namespace Ui {
class FaceLibMemberDlg;
}

class QLabel;
class QLineEdit;

class FaceLibMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kPropertyRows = 5;

    FaceLibMemberDlg(int libraryId, const CFaceInfo& member, QWidget* parent);
    ~FaceLibMemberDlg() override;

    // Why a member name is refused (empty, or holding a control character), or an empty
    // text: the rule of this dialog and of the member import.
    static QString NameProblem(const QString& name);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    // The ID type box's pop-up list and its four items, each with its code.
    void InitIdTypeBox();
    // Fills the form from the member and the service's attribute list.
    void SetMemberInfo(const CFaceInfo& member);

    Ui::FaceLibMemberDlg* ui;
    int m_nLibId;
    CFaceInfo m_member;
    QLabel* m_propLabels[kPropertyRows];
    QLineEdit* m_propEdits[kPropertyRows];
    // Rows of attributes the service names, enabled and held by the member.
    bool m_propShown[kPropertyRows] = {};
    // The stored date of birth did not read as a date and the operator left the date as
    // it was: the stored text goes back unchanged.
    bool m_keepStoredBirth = false;
};
