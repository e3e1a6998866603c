/*
 * Runs the thread's event loop around a timer that is created, stopped and deleted in this same
 * thread, as Qt requires.
 */
#include "video_back_thread.h"

#include <QTimer>

#include "video_seq_display.h"

VideoBackThread::VideoBackThread(VideoSeqDisplay* host, QObject* parent) : QThread(parent), m_host(host) { }

VideoBackThread::~VideoBackThread() = default;

void VideoBackThread::run()
{
    auto* timer = new QTimer();
    m_timer.store(timer);
    if (m_host) {
        connect(timer, &QTimer::timeout, m_host, &VideoSeqDisplay::OnTimeout);
        connect(m_host, &VideoSeqDisplay::start_timer, timer, QOverload<int>::of(&QTimer::start));
        connect(m_host, &VideoSeqDisplay::stop_timer, timer, &QTimer::stop);
        m_host->Stop();
    }
    exec();
    timer->stop();
    // Cleared before the delete, so that Timer() stops handing out the pointer before the object
    // is gone.
    m_timer.store(nullptr);
    delete timer;
}
