#pragma once
// Pictures the client did not draw itself (map files, photos, record pictures), read
// through the service library's checks: only a regular file of a bounded size is opened,
// the picture is judged by what its bytes hold (JPEG, PNG or BMP, its size and what its
// decode takes) before anything is decoded, and a picture that does not decode whole is
// refused. What a decode costs is bounded by the picture's
// use (CCommonUtil::DecodePicture): a face photo or a vehicle photo is decoded no larger
// than it is shown. Each refusal has its text for the operator.
//   OutsidePicture::DecodeLater(bytes, OutsidePicture::Photo, label, [label](const QImage& image, const QString&) {
//       label->setPixmap(QPixmap::fromImage(image));
//   });

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QObject;
class QThreadPool;

class OutsidePicture
{
    Q_DECLARE_TR_FUNCTIONS(OutsidePicture)
public:
    enum Check { Readable, Missing, NotPicture, TooLarge, FileTooLarge, TooManyScans };
    // CCommonUtil's picture uses.
    enum Use { Any = 0, Face = 1, Photo = 2, Map = 3 };
    // The decoded picture of a file of at most maxBytes bytes, or a null image with the
    // reason in problem (and why).
    static QImage Read(const QString& path, qint64 maxBytes, QString* problem, Check* why = nullptr, Use use = Any);
    // The decoded picture of bytes a record or a file brought, or a null image.
    static QImage Decode(const QByteArray& bytes, QString* problem = nullptr, Check* why = nullptr, Use use = Any);
    // Decodes on a worker unless the picture is quick to decode (then at once, before
    // this returns) and when is IfCostly: done gets the picture, or a null one and the
    // reason, on the GUI thread, where context lives. Only the last picture asked for a
    // context is given to it, and none once the context is gone. Always suits many
    // pictures at once (a page of thumbnails), each quick alone.
    using Done = std::function<void(const QImage& image, const QString& problem)>;
    enum When { IfCostly, Always };
    static void DecodeLater(const QByteArray& bytes, Use use, QObject* context, const Done& done, When when = IfCostly);
    // Drops any picture still being decoded for context.
    static void Forget(QObject* context);
    // Whether the picture rule measured a decode quick enough for the GUI thread; a
    // refused picture is quick too, as nothing of it is decoded.
    static bool QuickToDecode(const QByteArray& bytes, Use use);
    // The notice text for a refused picture; a picture too large names the most its use
    // takes (mostPixels, CCommonUtil::PictureMostPixels).
    static QString ProblemText(Check check, const QSize& size = QSize(), qint64 mostPixels = 0);

    // The pictures' own workers: fewer threads than the process has cores (at least one),
    // each at a lower priority than the GUI thread, so a page of pictures never keeps it
    // from its turn.
    static QThreadPool* Workers();
    // Runs work on a worker.
    static void OnWorker(std::function<void()> work);
    // Runs apply on the GUI thread: the results that arrive are applied a few at a time,
    // each turn of the event loop kept short.
    static void Apply(std::function<void()> apply);
    // Work asked for through OnWorker and results not yet applied (or dropped).
    static int Unsettled();
    // Tests: watch is called with the bytes of every decode, on the thread that decodes.
    using DecodeWatch = std::function<void(const QByteArray& bytes)>;
    static void SetDecodeWatchForTest(DecodeWatch watch);
};
