/*
 * Reads and writes groups of settings in one INI file, building a new QSettings for each call so
 * that no state is held in between. A password is read through the same path and then deciphered;
 * to store one, the caller seals it first and passes the result among the values to write.
 */
#include "data_config_ini.h"

#include <QFile>
#include <QSettings>

#include "private_files.h"
#include "svc_common_util.h"

QString DataConfigIni::Path()
{
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()) + QStringLiteral("config.ini");
}

QVariant DataConfigIni::Read(const QString& group, const QString& key, const QVariant& def)
{
    QSettings ini(Path(), QSettings::IniFormat);
    ini.beginGroup(group);
    const QVariant value = ini.value(key, def);
    ini.endGroup();
    return value;
}

bool DataConfigIni::Write(const QString& group, const QVariantMap& values)
{
    const QString path = Path();
    if (!PrivateFiles::Prepare(path))
        return false;
    // Declared outside the block because the block's end destroys the QSettings; after that it
    // can't write the file again behind the permissions set below.
    QSettings::Status status = QSettings::NoError;
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(group);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.endGroup();
        ini.sync();
        status = ini.status();
    }
    // The writer replaces the file; whatever it made, the result is the user's alone.
    const bool closed = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Values that reached the disk still count as a failure when the permissions could not be set.
    return status == QSettings::NoError && closed;
}

QString DataConfigIni::ReadPassword(const QString& group, const QString& key)
{
    const QByteArray sealed = Read(group, key).toString().toUtf8();
    std::string plain;
    CCommonUtil::ClearTextDecrypt(sealed.toStdString(), plain);
    return QString::fromUtf8(plain.c_str(), int(plain.size()));
}

QString DataConfigIni::SealPassword(const QString& plain)
{
    std::string sealed;
    CCommonUtil::ClearTextEncrypt(plain.toUtf8().toStdString(), sealed);
    return QString::fromUtf8(sealed.c_str(), int(sealed.size()));
}
