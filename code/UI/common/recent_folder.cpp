/*
 * Keeps one folder per purpose in a hash that lives as long as the process; Start checks on each
 * call that the folder still exists.
 */
#include "recent_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, QString>& Folders()
{
    static QHash<QString, QString> folders;
    return folders;
}

} // namespace

QString RecentFolder::Start(const QString& purpose)
{
    const QString folder = Folders().value(purpose);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RecentFolder::Remember(const QString& purpose, const QString& file)
{
    const QFileInfo info(file);
    // Anything but an existing folder counts as a file: /a/b/x.png stores /a/b.
    Folders().insert(purpose, info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

void RecentFolder::Clear()
{
    Folders().clear();
}
