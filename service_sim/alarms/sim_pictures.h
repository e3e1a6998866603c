#pragma once
// Pictures the stand-in draws for its records.

#include <QImage>
#include <QString>
#include <functional>

class QPainter;

// The camera picture of a channel at a time: the frame its synthetic clip shows then.
QImage SimCameraPicture(const QString& channelName, int secs);

// The picture as a JPEG, or as a PNG where a JPEG cannot be written.
QByteArray SimJpeg(const QImage& image);

// A record's scene as SimJpeg gives it: draw paints on an RGB32 copy of camera (a dark
// grey 320 x 180 picture where camera is null), whose size it is given.
QByteArray SimSceneJpeg(const QImage& camera, const std::function<void(QPainter&, const QSize&)>& draw);
