#pragma once
// One row of the operation log in full: user, time and the whole description.

#include "dialog_ex.h"

namespace Ui {
class LogDetailInfoDlg;
}

class LogDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit LogDetailInfoDlg(QWidget* parent = nullptr);
    ~LogDetailInfoDlg() override;

    void SetInfo(const QString& time, const QString& user, const QString& description);

    Ui::LogDetailInfoDlg* Form() const { return ui; }

private slots:
    void on_pushButton_clicked();

private:
    Ui::LogDetailInfoDlg* ui;
    QString m_time;
    QString m_user;
    QString m_description;
};
