#pragma once
// Waits for a pane's worker thread, so a test can check that a request did not reach it.

#include <QCoreApplication>
#include <QMetaObject>

#include "video_background.h"
#include "video_play.h"

// Returns once the pane's worker has run every request the GUI thread queued to it.
inline void WaitPaneWorker(const VideoPlay& pane)
{
    QCoreApplication::sendPostedEvents();
    QMetaObject::invokeMethod(
        pane.GetWorker(), [] {}, Qt::BlockingQueuedConnection);
}

// As WaitPaneWorker, then delivers the answers the worker posted back to the GUI thread,
// so a notice such an answer brings has been shown.
inline void WaitPaneAnswers(const VideoPlay& pane)
{
    WaitPaneWorker(pane);
    QCoreApplication::sendPostedEvents();
}
