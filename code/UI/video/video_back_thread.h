#pragma once
// The pane's own thread: an event loop for the pane's worker, and the timer of the
// pane's channel sequence. The timer is created by the thread body, so it lives in
// this thread; its host (the sequence display) stays in the GUI thread.

#include <QThread>
#include <atomic>

class QTimer;
class VideoSeqDisplay;

class VideoBackThread : public QThread
{
    Q_OBJECT
public:
    explicit VideoBackThread(VideoSeqDisplay* host, QObject* parent = nullptr);
    ~VideoBackThread() override;

    // The sequence timer while the thread body runs, null before and after.
    QTimer* Timer() const { return m_timer.load(); }

protected:
    void run() override;

private:
    VideoSeqDisplay* m_host; // not owned
    std::atomic<QTimer*> m_timer{nullptr};
};
