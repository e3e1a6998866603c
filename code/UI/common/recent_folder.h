#pragma once
// Where a file dialog starts: the folder of the last file chosen for the same purpose
// in this run, else the user's home folder. GUI thread only.

#include <QString>

class RecentFolder
{
public:
    static QString Start(const QString& purpose);
    // Remembers the folder holding file (a file or a folder path) for purpose.
    static void Remember(const QString& purpose, const QString& file);
    // Forgets every folder (for tests).
    static void Clear();
};
