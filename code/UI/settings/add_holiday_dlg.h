#pragma once
// "Holiday": picks the date of a new dated holiday. The date text ("yyyy-MM-dd") starts
// at today and follows clicks in the calendar; the host reads GetDate after acceptance.

#include <QString>

#include "dialog_ex.h"

namespace Ui {
class AddHolidayDlg;
}

class AddHolidayDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AddHolidayDlg(QWidget* parent = nullptr);
    ~AddHolidayDlg() override;

    QString GetDate() const { return m_strDate; }

signals:
    void date_sig(QString date);

public slots:
    void setDate_slot();

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::AddHolidayDlg* ui;
    QString m_strDate;
};
