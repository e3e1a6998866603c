#pragma once
// Pictures the client did not draw itself (map files, photos, record pictures), read
// through the service library's checks: only a regular file of a bounded size is opened,
// the size in pixels is read from the header before anything is decoded, and a picture
// that does not decode whole is refused. Each refusal has its text for the operator.

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

class OutsidePicture
{
    Q_DECLARE_TR_FUNCTIONS(OutsidePicture)
public:
    enum Check { Readable, Missing, NotPicture, TooLarge, FileTooLarge };
    // Reads only the file's header; size gets the picture's size when known.
    static Check Inspect(const QString& path, QSize* size = nullptr);
    // The decoded picture of a file of at most maxBytes bytes, or a null image with the
    // reason in problem (and why).
    static QImage Read(const QString& path, qint64 maxBytes, QString* problem, Check* why = nullptr);
    // The decoded picture of bytes a record or a file brought, or a null image.
    static QImage Decode(const QByteArray& bytes, QString* problem = nullptr, Check* why = nullptr);
    // The notice text for a refused picture.
    static QString ProblemText(Check check, const QSize& size);
};
