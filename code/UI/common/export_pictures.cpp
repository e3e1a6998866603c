#include "export_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const QString target = m_folder + file;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return OpenFailed;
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
