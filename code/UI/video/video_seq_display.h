#pragma once
// A pane's channel sequence. Only the idle state is built here: Stop puts the display
// idle and arms the 30 s idle tick, on which a live pane still waiting for its video
// asks for it again. The timer lives in the pane's thread (VideoBackThread), the display
// in the GUI thread; start_timer and stop_timer reach the timer queued.

#include <QObject>
#include <QString>

#include "svc_types.h"

class VideoPlay;

class VideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIdleTickMs = 30000;

    explicit VideoSeqDisplay(VideoPlay* pane, QObject* parent = nullptr);
    ~VideoSeqDisplay() override;

    // Ends any sequence and arms the idle tick. Also called once in the pane's thread as
    // it starts: it touches only the display's own members and the pane's window handle.
    void Stop();

    COMMON_ID GetSeqId() const { return m_seqId; }
    // Items of the running sequence, 0 when none runs.
    int GetResCount() const { return 0; }
    bool IsPaused() const { return m_paused; }

signals:
    void start_timer(int msec);
    void stop_timer();

public slots:
    void OnTimeout();

private:
    int m_index = 0;
    COMMON_ID m_seqId = -1;
    QString m_seqName;
    bool m_paused = false;
    VideoPlay* m_pane; // not owned
};
