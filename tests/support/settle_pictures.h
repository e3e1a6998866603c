#pragma once
// Lets pictures decoded on a worker (OutsidePicture::DecodeLater: the large ones) be
// given to their widgets:
//   panel.SetAlarmInfo(record);
//   SettlePictures();

#include <QCoreApplication>
#include <QThreadPool>

inline void SettlePictures()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}
