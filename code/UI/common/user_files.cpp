/*
 * Names the places where an account's local data is kept and removes that data. Remove finds both
 * through Group and ScreensPath, so it clears the same places that users of those names write to.
 */
#include "user_files.h"

#include <QFile>
#include <QSettings>

#include "common_constants.h"
#include "data_config_ini.h"
#include "private_files.h"
#include "svc_common_util.h"

QString UserFiles::Group(const QString& address, const QString& userName)
{
    return address + QLatin1Char('_') + userName;
}

QString UserFiles::ScreensPath(const QString& userName)
{
    // The name must not lead the file out of the data folder.
    QString safe = userName;
    for (QChar& c : safe)
        if (QString::fromStdString(INVALID_FILENAME_CHARS).contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    // Only leading dots are replaced: "..a.b" becomes "__a.b".
    for (int i = 0; i < safe.size() && safe.at(i) == QLatin1Char('.'); ++i)
        safe[i] = QLatin1Char('_');
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()) + safe + QStringLiteral("_screen.ini");
}

bool UserFiles::Remove(const QString& address, const QString& userName)
{
    const QString path = DataConfigIni::Path();
    bool groupGone = true;
    if (QFile::exists(path)) {
        const QString group = Group(address, userName);
        QSettings ini(path, QSettings::IniFormat);
        // A missing file or group counts as already gone, and the file is then left unwritten.
        if (ini.childGroups().contains(group)) {
            PrivateFiles::Prepare(path);
            ini.remove(group);
            // Writes the removal out now, so that status can report a failed write.
            ini.sync();
            groupGone = ini.status() == QSettings::NoError;
        }
    }
    const QString screens = ScreensPath(userName);
    // Tried even when removing the group failed.
    const bool screensGone = !QFile::exists(screens) || QFile::remove(screens);
    return groupGone && screensGone;
}
