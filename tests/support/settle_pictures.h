#pragma once
// Lets pictures decoded on the pictures' workers (OutsidePicture::DecodeLater: the large
// ones; PictureCache) be given to their widgets: returns once every decode asked for has
// run and its result been applied, also those asked for while results were applied.
//   panel.SetAlarmInfo(record);
//   QVERIFY(SettlePictures());

#include <QCoreApplication>
#include <QTest>

#include "outside_picture.h"
#include "test_site.h"

inline bool SettlePictures()
{
    const bool settled = QTest::qWaitFor([] { return OutsidePicture::Unsettled() == 0; }, kServiceWaitMs);
    if (!settled)
        qWarning("pictures still being decoded or applied: %d", OutsidePicture::Unsettled());
    QCoreApplication::processEvents();
    return settled;
}
