#pragma once
// The screen power control of one PZ wall: serial port and protocol, screens turned on
// and off at set times, all screens on or off at once or off after a delay, with a
// panel that stays up while a delayed switch-off is pending. Every setting and command
// is a library call for the wall. GUI thread only.

#include <QWidget>

#include "svc_wall.h"

namespace Ui {
class WallContral;
}

class QMovie;
class QTimer;

class WallContral : public QWidget
{
    Q_OBJECT
public:
    WallContral(qint64 lWallId, QWidget* parent = nullptr);
    ~WallContral() override;

    qint64 WallId() const { return m_lWallId; }
    QTimer* DelayTimer() const { return m_pTimer; }

public slots:
    void OnTimingOnChkChanged();
    void OnTimingOffChkChanged();
    void OnDelayChkChanged();
    void OnSaveConfig();
    void OnSwitchOnAll();
    void OnSwitchOffAll();
    void OnCanelSwitchOff();
    void OnDelayTimeOut();

private:
    void InitWidgets();
    void ReadConfig();
    void StopDelay();

    CVideoWallScreenCtrlInfo m_oCtrlInfo;
    Ui::WallContral* ui;
    qint64 m_lWallId;
    QTimer* m_pTimer = nullptr;
    QMovie* m_pMovie = nullptr;
};
