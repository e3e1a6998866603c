#pragma once
// Pictures and texts of the face alarm record grids.

#include <QDate>
#include <QPixmap>
#include <QString>
#include <list>
#include <string>

#include "svc_alarm.h"
#include "svc_face.h"

class PicTableWidget;
class PictureCache;
class QObject;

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

    // A grid's cell pictures, decoded on a worker: FacePicture and LibraryPhoto of each
    // record, null until ready. ShowPictures fills a grid's cells (one per record, in the
    // records' order) with what is ready; call it again on the cache's Ready.
    static PictureCache* NewCache(QObject* parent);
    static void ShowPictures(PictureCache* cache, PicTableWidget* grid, const std::list<CFaceAlarmLogInfo*>& records,
                             bool withPhoto);

    // Today by the library's clock.
    static QDate Today();
    // A failure notice.
    static void Notice(const QString& text);
    static CAlarmQueryCondItem CondItem(int field, int op, const std::string& value);
};
