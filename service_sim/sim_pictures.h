#pragma once
// Pictures the stand-in draws for its records.

#include <QImage>
#include <QString>

// The camera picture of a channel at a time: the frame its synthetic clip shows then.
QImage SimCameraPicture(const QString& channelName, int secs);
