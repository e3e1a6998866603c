// Picture and thumbnail folders of the stand-in, under the client's data folder.
#include <QDir>
#include <QFileInfo>

#include "service_private.h"
#include "sim_files.h"
#include "svc_common_util.h"

namespace {

// Gives "<root>/client/<name>/" with its closing slash, so callers can append a file name
// directly. MakePrivateDir runs on each call, before the path is handed out.
std::string DataFolder(const QString& name)
{
    const QString path = SimControlRoot() + QStringLiteral("/client/") + name + QLatin1Char('/');
    SimFiles::MakePrivateDir(path);
    return path.toStdString();
}

}  // namespace

QString SimPictureFolder(const QString& root)
{
    const QString path = root + QStringLiteral("/client/pictures/");
    SimFiles::MakePrivateDir(path);
    return path;
}

std::string CCommonUtil::GetPicTempDir() { return SimPictureFolder(SimControlRoot()).toStdString(); }

std::string CCommonUtil::GetLitPicTempDir() { return DataFolder(QStringLiteral("thumbnails")); }

// Appends to names without clearing it, so earlier entries stay. Names come bare, without the
// folder, in name order, and subfolders are not entered.
void CCommonUtil::FindPicFilesInDir(const QString& folder, QStringList& names)
{
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // Lowered first, so "A.JPG" matches "jpg"; of "a.png.txt" just "txt" counts and the file
        // is skipped.
        const QString suffix = file.suffix().toLower();
        if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png")
            || suffix == QLatin1String("bmp"))
            names.append(file.fileName());
    }
}
