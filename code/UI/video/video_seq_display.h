#pragma once
// A pane's channel sequence: shows the items of a stored sequence in turn in its pane,
// each for the sequence's dwell time, with stepping and pause. While no sequence runs the
// same timer gives the idle tick (30 s), on which a live pane still waiting for its video
// asks for it again.
//
// Threads: the display lives in the GUI thread; its timer is created by the pane's thread
// (VideoBackThread) and lives there, so start_timer and stop_timer reach it queued and its
// timeouts reach OnTimeout queued. The first Stop runs in the pane's thread as it starts.

#include <QObject>
#include <QSemaphore>
#include <QString>
#include <atomic>

#include "svc_patrol.h"

class VideoPlay;

class VideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIdleTickMs = 30000;

    explicit VideoSeqDisplay(VideoPlay* pane, QObject* parent = nullptr);
    ~VideoSeqDisplay() override;

    // Reads the sequence from the library and shows its first item; a sequence the
    // library does not give, or one without items, stops the display instead. A running
    // sequence is replaced without a stop.
    void Start(COMMON_ID seqId);
    // Ends any sequence and arms the idle tick. Also called once in the pane's thread as
    // it starts: it touches only the display's own members and the pane's window handle.
    void Stop();
    void Next();
    void Prev();
    void TogglePause();
    // Plays the item at the current position (wrapped into the item list) in the pane.
    void ShowCurrent();
    // Waits (at most timeoutMs) until the first Stop has run; true when it has.
    bool WaitIdleArmed(int timeoutMs = 60000);

    // Above 0 while a sequence runs, -1 otherwise.
    COMMON_ID GetSeqId() const { return m_sequence.lId; }
    // Items of the running sequence, 0 when none runs.
    int GetResCount() const;
    bool IsPaused() const { return m_paused; }
    int GetIndex() const { return m_index; }
    QString GetSeqName() const { return QString::fromStdString(m_sequence.strName); }

signals:
    void start_timer(int msec);
    void stop_timer();

public slots:
    void OnTimeout();

private:
    bool IsRunning() const { return m_sequence.lId > 0; }
    void RestartDwell();
    quintptr PaneWnd() const;

    int m_index = 0;
    CPatrolBean m_sequence;
    bool m_paused = false;
    VideoPlay* m_pane; // not owned
    std::atomic<bool> m_armedOnce{false};
    QSemaphore m_armed;
};
