#pragma once
// Read-only tables shared by the client's sources: the characters a file name may
// not hold and the labels and codes behind the playback-speed sliders. Each source
// that includes this header holds its own copy; all copies are equal, built before
// main() runs and only read afterwards, so any thread may read them.

#include <QString>
#include <string>

// Characters that may not appear in a file name.
static const std::string INVALID_FILENAME_CHARS = "\\/:*?\"<>|";

// Speed slider labels, position 0 first; position i of a code table below belongs to
// label i of its label table. The codes are the library's tagPlaybackSpeed values
// (3 is normal speed in every table).
static const int SPEED_TABLE_SIZE = 12;
static const int FORWARD_SPEED_TABLE_SIZE = 5;

static const QString PLAYBACK_SPEED_TEXT[SPEED_TABLE_SIZE] = {QStringLiteral("-16"), QStringLiteral("-8"),
    QStringLiteral("-4"), QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral("1/4"), QStringLiteral("1/2"),
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16")};
static const int PLAYBACK_SPEED_VALUE[SPEED_TABLE_SIZE] = {304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204};

// Used while synchronous playback is on.
static const QString SYNC_PLAYBACK_SPEED_TEXT[SPEED_TABLE_SIZE] = {QStringLiteral("-16"), QStringLiteral("-8"),
    QStringLiteral("-4"), QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral("1/4"), QStringLiteral("1/2"),
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16")};
static const int SYNC_PLAYBACK_SPEED_VALUE[SPEED_TABLE_SIZE] = {304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204};

// Video wall playback: differs at "-4" (302) and "4" (202).
static const QString WALL_PLAYBACK_SPEED_TEXT[SPEED_TABLE_SIZE] = {QStringLiteral("-16"), QStringLiteral("-8"),
    QStringLiteral("-4"), QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral("1/4"), QStringLiteral("1/2"),
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16")};
static const int WALL_PLAYBACK_SPEED_VALUE[SPEED_TABLE_SIZE] = {304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};

// Forward-only playback.
static const QString FORWARD_SPEED_TEXT[FORWARD_SPEED_TABLE_SIZE]
    = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16")};
static const int FORWARD_SPEED_VALUE[FORWARD_SPEED_TABLE_SIZE] = {3, 4, 5, 6, 7};
