#pragma once
// The voice broadcast screen, which the audio page builds and keeps hidden: the
// broadcast channel tree, the broadcast list (at most 128 channels, each with whether
// it takes part or why not) and the control bar in broadcast mode. Without a broadcast
// the list mirrors the tree's ticks; during one it follows the voice state and tick
// changes become the broadcast's new channel list.

#include <QList>
#include <QWidget>
#include <atomic>
#include <list>

#include "svc_events.h"
#include "svc_observer.h"
#include "svc_player.h"
#include "svc_session.h"

namespace Ui {
class BroadcastForm;
}

class BroadcastForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Channels the list holds at most.
    static constexpr int kMaxChannels = 128;

    explicit BroadcastForm(QWidget* parent = nullptr);
    ~BroadcastForm() override;

    // Page initialisation: the stop request (also with no broadcast running), a tree
    // reload, and the remembered channel list forgotten.
    void ResetPage();
    // GUI thread: takes the new state, rebuilds the list and sets the control bar.
    void SetVoiceStatus(CVoiceStateInfo* pBean);
    using IObserver<CEventBean>::Update;
    // Library thread: type 39 asks for a refresh; w2 = 1 names a channel that left.
    void Update(CEventBean& event) override;
    // Tests shorten the microphone-volume delay (200 ms).
    void SetMicVolIntervalForTest(int ms) { m_nMicVolIntervalMs = ms; }

    Ui::BroadcastForm* ui;

signals:
    void report_event();
    void update_broadcast(CHN_ID lChnId);

public slots:
    void checkAll(int nColumn);
    void OnSelChanged();
    void OnModifyList();
    void OnDelChn();
    void OnCtrlBroadcast(bool bStart);
    void OnSetMute(bool bMute);
    void OnSetSilent(bool bSilent);
    void OnSetMicVol();
    void OnSetMicVolTimer(int nVolume);
    void OnSetSpeakerVol(int nVolume);
    void InsertRow(CBatchTaskResult oBroadcastChn);
    void RefreshStatus();
    void OnComboxSelChanged(int nIndex);
    void on_btnDel_clicked();
    void OnReportEvent();
    void OnRefreshBroadcast();
    void OnUpDateBroadCast(CHN_ID lChnId);

private:
    // false ends the start: a start or close request is still being processed.
    bool CheckPendingRequest();
    // false ends the start: a talk runs and the operator keeps it.
    bool ConfirmTalkStop();
    bool IsAllTicked() const;
    // The tree's audio ticks become exactly these channels (no tick signal).
    void SetTreeTicks(const QList<CHN_ID>& ids);
    // The channel loses its tree tick; the list is rebuilt next.
    void UntickChannel(CHN_ID lChnId);
    // The table row of a cell widget, -1 when none; logs the lines of the caller.
    int RowOfCell(QWidget* cell, int invalidLine, int nullLine);
    void ClearTable();

    CVoiceStateInfo m_oVoice;
    // Read by Update on the library thread; SetVoiceStatus keeps it.
    std::atomic<bool> m_bBroadcasting{false};
    bool m_bRefreshPending = false;
    int m_nMicVolGate = 0; // 1: the next volume change starts the delay
    int m_nMicVol = 0;
    int m_nMicVolIntervalMs = 200;
    const std::list<int> m_lstGroups{SvcEvent::Broadcast::kGroup, SvcEvent::Devices::kGroup};
    QList<CHN_ID> m_lstChn; // channels of the broadcast list, at most 128
};
