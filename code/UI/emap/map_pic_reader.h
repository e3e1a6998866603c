#pragma once
// Map pictures read from their files: the size in pixels is read from the file's header
// first, and a picture larger than the map canvas shows is refused without decoding it.

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

class MapPicReader
{
    Q_DECLARE_TR_FUNCTIONS(MapPicReader)
public:
    // The largest picture the canvas shows, per side (a 256 MB pixmap at most).
    static const int kMaxSide = 8000;

    enum Check { Readable, Missing, NotPicture, TooLarge };
    // Reads only the file's header; size gets the picture's size when known.
    static Check Inspect(const QString& path, QSize* size = nullptr);
    // The decoded picture, or a null image with the reason in problem.
    static QImage Read(const QString& path, QString* problem);
    // The notice text for a refused picture.
    static QString ProblemText(Check check, const QSize& size);
};
