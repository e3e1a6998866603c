#pragma once
// "config.ini" of the client's data folder, opened for each use and closed at once.
// Every write leaves the file the user's alone (0600). Passwords are stored only as
// the library's cipher text and never logged.

#include <QString>
#include <QVariant>
#include <QVariantMap>

class DataConfigIni
{
public:
    // The data folder followed by "config.ini".
    static QString Path();
    // A key of a group; def when the file, the group or the key is missing.
    static QVariant Read(const QString& group, const QString& key, const QVariant& def = QVariant());
    // Writes the keys of one group; false when the file could not be written.
    static bool Write(const QString& group, const QVariantMap& values);
    // A stored password deciphered; empty for a missing key or text that is not cipher text.
    static QString ReadPassword(const QString& group, const QString& key);
    // The stored form of a password: the library's cipher of its UTF-8 bytes.
    static QString SealPassword(const QString& plain);
};
