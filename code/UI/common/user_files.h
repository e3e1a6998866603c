#pragma once
// What the client keeps of one account in its data folder: the account's group of
// "config.ini" (pages, alarm types, history, home page) and its live screens file.

#include <QString>

class UserFiles
{
public:
    // The account's group of "config.ini": server address, "_", user name.
    static QString Group(const QString& address, const QString& userName);
    // "<name>_screen.ini" in the data folder, the name made safe for a file name.
    static QString ScreensPath(const QString& userName);
    // Forgets a deleted account: its group and its screens file. False when either is
    // still there.
    static bool Remove(const QString& address, const QString& userName);
};
