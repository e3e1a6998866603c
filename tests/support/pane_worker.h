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
