#include "outside_picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <QVariant>
#include <sys/stat.h>

#include "svc_common_util.h"

namespace {

// A decode of at most this many bytes of pixels runs on the GUI thread: well under 50 ms.
const qint64 kQuickDecodeBytes = 2 << 20;
// Enough of a file for its header: a JPEG's frame comes after its metadata segments.
const qint64 kHeaderBytes = 1 << 20;
const char* const kTurnProperty = "outsidePictureTurn";

bool IsRegularFile(const QString& path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

OutsidePicture::Check FromPictureCheck(int check)
{
    if (check == CCommonUtil::PictureTooLarge)
        return OutsidePicture::TooLarge;
    return check == CCommonUtil::PictureOk ? OutsidePicture::Readable : OutsidePicture::NotPicture;
}

} // namespace

OutsidePicture::Check OutsidePicture::Inspect(const QString& path, QSize* size)
{
    if (size)
        *size = QSize();
    if (!IsRegularFile(path))
        return Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Missing;
    QSize found;
    const bool known = CCommonUtil::PictureFormatOf(file.read(kHeaderBytes), &found) != CCommonUtil::PictureNoFormat;
    if (size)
        *size = found;
    if (!known)
        return NotPicture;
    if (found.width() > CCommonUtil::kMaxPictureSide || found.height() > CCommonUtil::kMaxPictureSide)
        return TooLarge;
    return Readable;
}

QImage OutsidePicture::Read(const QString& path, qint64 maxBytes, QString* problem, Check* why, Use use)
{
    QByteArray bytes;
    const int read = CCommonUtil::ReadRegularFile(path, maxBytes, bytes);
    if (read == CCommonUtil::FileOk)
        return Decode(bytes, problem, why, use);
    const Check check = read == CCommonUtil::FileTooLarge ? FileTooLarge : Missing;
    if (problem)
        *problem = ProblemText(check, QSize());
    if (why)
        *why = check;
    return QImage();
}

QImage OutsidePicture::Decode(const QByteArray& bytes, QString* problem, Check* why, Use use)
{
    QImage image;
    QSize size;
    const Check check = FromPictureCheck(CCommonUtil::DecodePicture(bytes, image, &size, int(use)));
    if (problem)
        *problem = check == Readable ? QString() : ProblemText(check, size);
    if (why)
        *why = check;
    return image;
}

bool OutsidePicture::QuickToDecode(const QByteArray& bytes, Use use)
{
    // What the rule measured, never what a header claims: a refusal is given at once,
    // before any pixel is decoded.
    qint64 cost = 0;
    return CCommonUtil::MeasurePicture(bytes, int(use), nullptr, &cost) != CCommonUtil::PictureOk
        || cost <= kQuickDecodeBytes;
}

namespace {

// Gives done its picture on context's thread unless a later one was asked for meanwhile.
void Deliver(const QPointer<QObject>& target, qulonglong turn, const std::function<void()>& done)
{
    // Queued to the application, not to the context, which may die on its own thread
    // meanwhile; whether it lives is checked there.
    QMetaObject::invokeMethod(
        qApp,
        [target, turn, done] {
            if (target && target->property(kTurnProperty).toULongLong() == turn)
                done();
        },
        Qt::QueuedConnection);
}

qulonglong NextTurn(QObject* context)
{
    const qulonglong turn = context->property(kTurnProperty).toULongLong() + 1;
    context->setProperty(kTurnProperty, turn);
    return turn;
}

} // namespace

void OutsidePicture::DecodeLater(const QByteArray& bytes, Use use, QObject* context, const Done& done, When when)
{
    const qulonglong turn = NextTurn(context);
    if (when == IfCostly && QuickToDecode(bytes, use)) {
        QString problem;
        const QImage image = Decode(bytes, &problem, nullptr, use);
        done(image, problem);
        return;
    }
    QPointer<QObject> target(context);
    QThreadPool::globalInstance()->start([bytes, use, target, turn, done] {
        if (!target)
            return;
        QString problem;
        const QImage image = Decode(bytes, &problem, nullptr, use);
        Deliver(target, turn, [done, image, problem] { done(image, problem); });
    });
}

void OutsidePicture::Forget(QObject* context)
{
    NextTurn(context);
}

QString OutsidePicture::ProblemText(Check check, const QSize& size)
{
    if (check == TooLarge && size.isValid() && size.width() <= CCommonUtil::kMaxPictureSide
        && size.height() <= CCommonUtil::kMaxPictureSide)
        return tr("The picture holds too many pixels (%1 x %2) to be shown here; please use a smaller one.")
            .arg(size.width())
            .arg(size.height());
    if (check == TooLarge)
        return tr("The picture is too large (%1 x %2 pixels); at most %3 x %3 pixels.")
            .arg(size.width())
            .arg(size.height())
            .arg(CCommonUtil::kMaxPictureSide);
    if (check == NotPicture)
        return tr("The file is not a whole picture the client can read.");
    if (check == Missing)
        return tr("The picture file cannot be found or is not a regular file.");
    if (check == FileTooLarge)
        return tr("The picture file is too large.");
    return QString();
}
