#pragma once
// The small window above the status bar: "Latest Alarm" (the alarm list, with the
// alarm-sound switch and "Display Link Video") and "Message" (the notice history).

#include <QDialog>
#include <atomic>

#include "svc_observer.h"

class PopAlarmList;
class PopInfoList;

namespace Ui {
class FramePop;
}

class FramePop : public QDialog, public IObserver<int>
{
    Q_OBJECT
public:
    explicit FramePop(QWidget* parent = nullptr);
    ~FramePop() override;

    // 0 "Latest Alarm", 1 "Message"; any other page hides the window.
    void ShowPage(int page);
    bool IsShown() const { return m_shown; }
    bool IsLinkViewOn() const { return m_linkView; }
    bool IsSoundOn() const { return m_sound; }
    void ClearAlarms();
    // Previews of the alarm list stay children of the list's view: nothing is passed on.
    void SetMainFrame(QWidget* mainFrame);

    PopAlarmList* AlarmList() const { return m_alarmList; }
    PopInfoList* InfoList() const { return m_infoList; }
    int CurrentPage() const;

    // Library thread: the alarm sound was switched on (non-zero) or off.
    void Update(int& on) override;

    static const Qt::WindowFlags kWindowFlags;

signals:
    void show_alarm_record();
    void alarmSound_changed();
    void showViewSig(bool show);

public slots:
    void showAlarmWin_slot();
    void showInfoWin_slot();
    void OnShowHistoryMsg();
    void HiddenAlarmForm();
    void showAlarmRecord();
    void UpdateAlarmSound();
    void showLinkView(bool bShow);

private slots:
    void on_pushButton_clicked();
    void on_btnAlarmSound_clicked();

private:
    void TogglePage(int page);

    Ui::FramePop* ui;
    PopAlarmList* m_alarmList = nullptr;
    PopInfoList* m_infoList = nullptr;
    bool m_linkView = false;
    std::atomic<bool> m_sound{false};
    bool m_shown = false;
};
