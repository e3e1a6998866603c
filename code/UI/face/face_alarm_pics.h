#pragma once
// Pictures and texts of the face alarm record grids.

#include <QDate>
#include <QPixmap>
#include <QString>
#include <string>

#include "svc_alarm.h"
#include "svc_face.h"

class FaceAlarmPics
{
public:
    static const int kCellPicWidth = 154;
    static const int kCellPicHeight = 186;

    // The face picture, else the face cut from the snapshot, else the failure picture;
    // stretched to 154 x 186.
    static QPixmap FacePicture(const CFaceAlarmLogInfo& record);
    // The member's library photo (or the failure picture) at 154 x 186 with a dark strip
    // at the bottom carrying LibraryCaption in white.
    static QPixmap LibraryPhoto(const CFaceAlarmLogInfo& record);
    // "name (gender) similarity%".
    static QString LibraryCaption(const CFaceAlarmLogInfo& record);

    // Today by the library's clock.
    static QDate Today();
    // A failure notice.
    static void Notice(const QString& text);
    static CAlarmQueryCondItem CondItem(int field, int op, const std::string& value);
};
