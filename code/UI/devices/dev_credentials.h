#pragma once
// Credentials the device dialogs remember in the data folder's "config.ini": group
// "EncoderUserInfo" ("User"/"Password" for single devices, "BatchUser"/"BatchPassword"
// for several at once) and "DecoderUserInfo". Passwords are kept enciphered.

#include <QString>

#include "data_config_ini.h"

namespace DevCredentials {

inline QString EncoderGroup()
{
    return QStringLiteral("EncoderUserInfo");
}
inline QString UserKey()
{
    return QStringLiteral("User");
}
inline QString PasswordKey()
{
    return QStringLiteral("Password");
}
inline QString BatchUserKey()
{
    return QStringLiteral("BatchUser");
}
inline QString BatchPasswordKey()
{
    return QStringLiteral("BatchPassword");
}

// Stores a user name and the cipher of its password under the two keys of the group.
inline void Save(const QString& group, const QString& userKey, const QString& passwordKey, const QString& user,
    const QString& password)
{
    DataConfigIni::Write(group, {{userKey, user}, {passwordKey, DataConfigIni::SealPassword(password)}});
}

} // namespace DevCredentials
