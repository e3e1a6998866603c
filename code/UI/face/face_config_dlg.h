#pragma once
// The monitoring task editor: name, library, validity period, threshold, remarks and the
// cameras of one face monitoring task. Task id -1 adds a task of the kind; another id
// modifies that task. A task that cannot be read shows the failure and opens no dialog:
//   FaceConfigDlg dlg(taskId, FACE_LIB_BLACK, nullptr);
//   dlg.exec();   // Accepted once the service stored the task

#include <QDateTime>

#include "dialog_ex.h"

class CFaceTaskInfo;

namespace Ui {
class FaceConfigDlg;
}

class FaceConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigDlg(int taskId, int libType, QWidget* parent);
    ~FaceConfigDlg() override;

    void InitLibCombo();
    void SetTaskInfo(CFaceTaskInfo& task);
    // False when the task to modify could not be read: exec() then returns Rejected at once.
    bool IsReady() const { return m_bReady; }
    int exec() override;

    // The range of the validity edits: seconds since 1970 that fit the task's fields.
    static QDateTime MinValidTime();
    static QDateTime MaxValidTime();

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void setThreholdValue(int value);

private:
    Ui::FaceConfigDlg* ui;
    bool m_bAdd;
    int m_nTaskId;
    int m_nEnable = 1;
    int m_nLibType;
    bool m_bReady = true;
};
