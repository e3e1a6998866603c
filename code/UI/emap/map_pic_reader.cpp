/*
 * Checks a picture file in order of cost: that it exists, then its header, and only then the
 * pixels. Inspect does the cheap steps, Read builds on it and decodes, and ProblemText words the
 * outcome.
 */
#include "map_pic_reader.h"

#include <QFileInfo>
#include <QImageReader>

MapPicReader::Check MapPicReader::Inspect(const QString& path, QSize* size)
{
    // Reset first, so a missing file leaves an invalid size and not the caller's old value.
    if (size)
        *size = QSize();
    if (!QFileInfo(path).isFile())
        return Missing;
    QImageReader reader(path);
    const QSize found = reader.canRead() ? reader.size() : QSize();
    if (size)
        *size = found;
    if (!found.isValid() || found.isEmpty())
        return NotPicture;
    // A side of 8000 passes, 8001 does not.
    if (found.width() > kMaxSide || found.height() > kMaxSide)
        return TooLarge;
    return Readable;
}

QImage MapPicReader::Read(const QString& path, QString* problem)
{
    QSize size;
    Check check = Inspect(path, &size);
    QImage image;
    if (check == Readable) {
        QImageReader reader(path);
        image = reader.read();
        // A good header does not prove the pixel data: a cut-off file can fail only here.
        if (image.isNull())
            check = NotPicture;
    }
    if (problem)
        *problem = check == Readable ? QString() : ProblemText(check, size);
    return image;
}

QString MapPicReader::ProblemText(Check check, const QSize& size)
{
    // One argument fills both places of %3: a 9000 x 5000 picture is told "at most 8000 x 8000".
    if (check == TooLarge)
        return tr("The picture is too large (%1 x %2 pixels); at most %3 x %3 pixels.")
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxSide);
    if (check == NotPicture)
        return tr("The file is not a picture the client can read.");
    if (check == Missing)
        return tr("The picture file cannot be found.");
    return QString();
}
