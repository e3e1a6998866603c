#pragma once
// The alarm text window of one hot spot: the time and type of each alarm reported for
// it, refreshed every 500 ms while open.

#include <QDialog>

#include "svc_types.h"

namespace Ui {
class MapAlarmDlg;
}
class QTimer;

class MapAlarmDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MapAlarmDlg(QWidget* parent = nullptr);
    ~MapAlarmDlg() override;

    void ShowItemAlarms(COMMON_ID spotId);
    void ResumeTimer();
    COMMON_ID SpotId() const { return m_spotId; }
    bool IsRefreshing() const;

    QString Text() const;

public slots:
    void setAlarmTxt();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::MapAlarmDlg* ui;
    QTimer* m_timer = nullptr;
    COMMON_ID m_spotId = -1;
};
