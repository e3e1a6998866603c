#pragma once
// "Edit Item" of the wall section: a wall entry's keyboard number (1 to 254).

#include <QList>

#include "dialog_ex.h"
#include "svc_keyboard.h"

namespace Ui {
class KeyboardJQWallModDlg;
}

class KeyboardJQWallModDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit KeyboardJQWallModDlg(QWidget* parent = nullptr);
    ~KeyboardJQWallModDlg() override;

    // The entry and the numbers of every wall entry (its own included).
    void SetWallInfo(const CNetKBJQWallInfo& info, const QList<int>& numbers);

signals:
    void sendCurrentWallInfo(CNetKBJQWallInfo& info);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::KeyboardJQWallModDlg* ui;
    long long m_wallId = -1;
    QList<int> m_numbers;
    int m_initialNumber = -1;
};
