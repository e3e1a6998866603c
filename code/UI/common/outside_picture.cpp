#include "outside_picture.h"

#include <QFile>
#include <QImageReader>
#include <sys/stat.h>

#include "svc_common_util.h"

namespace {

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

QImage OutsidePicture::Read(const QString& path, qint64 maxBytes, QString* problem, Check* why)
{
    QByteArray bytes;
    const int read = CCommonUtil::ReadRegularFile(path, maxBytes, bytes);
    if (read == CCommonUtil::FileOk)
        return Decode(bytes, problem, why);
    const Check check = read == CCommonUtil::FileTooLarge ? FileTooLarge : Missing;
    if (problem)
        *problem = ProblemText(check, QSize());
    if (why)
        *why = check;
    return QImage();
}

QImage OutsidePicture::Decode(const QByteArray& bytes, QString* problem, Check* why)
{
    QImage image;
    QSize size;
    const Check check = FromPictureCheck(CCommonUtil::DecodePicture(bytes, image, &size));
    if (problem)
        *problem = check == Readable ? QString() : ProblemText(check, size);
    if (why)
        *why = check;
    return image;
}

QString OutsidePicture::ProblemText(Check check, const QSize& size)
{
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
