#include "export_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "csv_text.h"

namespace {

// Numbers tried past a taken name before the picture counts as not written.
const int kMaxTries = 10000;

} // namespace

ExportPictures::ExportPictures(const QString& csvPath)
    : m_folder(QFileInfo(csvPath).absolutePath() + QStringLiteral("/Image/"))
{
}

bool ExportPictures::MakeFolder()
{
    if (QFileInfo(m_folder).isDir())
        return true;
    m_made = QDir().mkpath(m_folder) && QFileInfo(m_folder).isDir();
    return m_made;
}

ExportPictures::Result ExportPictures::Write(const QString& file, const QByteArray& bytes, QString& path)
{
    path.clear();
    QString target;
    QFile out;
    for (int tries = 0;; ++tries) {
        const QString name = DistinctFileName(file, m_taken);
        if (name.isEmpty())
            return OpenFailed;
        target = m_folder + name;
        out.setFileName(target);
        // Created here or not at all: a name present in the folder takes the next number.
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        struct stat info;
        if (tries >= kMaxTries || ::lstat(QFile::encodeName(target).constData(), &info) != 0)
            return OpenFailed;
    }
    // flush() reports what write() kept in its buffer; close() would not.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.close();
        out.remove();
        return WriteFailed;
    }
    out.close();
    m_written << target;
    path = target;
    return Written;
}

void ExportPictures::Discard()
{
    for (const QString& file : m_written)
        QFile::remove(file);
    m_written.clear();
    if (m_made)
        QDir().rmdir(m_folder);
    m_made = false;
}
