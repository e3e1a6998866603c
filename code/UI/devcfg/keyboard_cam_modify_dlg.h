#pragma once
// "Edit Item" of the camera section: a camera entry's keyboard number and stream type.

#include <QList>

#include "dialog_ex.h"
#include "svc_keyboard.h"

namespace Ui {
class KeyboardCamModifyDlg;
}

class KeyboardCamModifyDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit KeyboardCamModifyDlg(QWidget* parent = nullptr);
    ~KeyboardCamModifyDlg() override;

    // The entry and the numbers of every camera entry (its own included).
    void SetCameraInfo(const CNetKBCameraInfo& info, const QList<int>& numbers);

signals:
    void sendCurrentCamInfo(CNetKBCameraInfo info);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::KeyboardCamModifyDlg* ui;
    long long m_cameraId = -1;
    QList<int> m_numbers;
    int m_initialNumber = -1;
};
