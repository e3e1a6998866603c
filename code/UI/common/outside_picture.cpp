#include "outside_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>
#include <QVariant>
#include <sys/stat.h>

#include "svc_common_util.h"

namespace {

// A decode of at most this many bytes of pixels runs on the GUI thread: well under 50 ms.
const qint64 kQuickDecodeBytes = 2 << 20;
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
    QImageReader reader(path);
    const QSize found = reader.canRead() ? reader.size() : QSize();
    if (size)
        *size = found;
    if (!found.isValid() || found.isEmpty())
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
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid())
        return true; // refused at once
    const int side = CCommonUtil::PictureSideFor(int(use));
    const bool scales = reader.supportsOption(QImageIOHandler::ScaledSize) && !bytes.startsWith("\x89PNG");
    QSize decoded = size;
    for (int n = 2; scales && n <= 8 && qMax(decoded.width(), decoded.height()) > side; n *= 2)
        decoded = QSize((size.width() + n - 1) / n, (size.height() + n - 1) / n);
    const int bits = qMax(32, int(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()));
    // A JPEG decoded smaller still reads every coefficient: counted at a quarter.
    const qint64 source = qint64(size.width()) * size.height() * bits / 8 / (scales && decoded != size ? 4 : 1);
    const qint64 pixels = qint64(decoded.width()) * decoded.height() * bits / 8;
    return qMax(source, pixels) <= kQuickDecodeBytes
        || pixels > CCommonUtil::PictureBytesFor(int(use)); // refused from the header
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
