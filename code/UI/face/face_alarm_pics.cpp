/*
 * Turns face alarm records into cell-sized pictures and captions, with a few small helpers for the
 * record tabs. ShowPictures asks the cache for each cell's picture under a key built from the
 * record and passes along a function that decodes and scales it. The caption is painted afterwards
 * on the pixmap that comes back, so the cached picture itself stays without one. FacePicture and
 * LibraryPhoto run the same image code directly, without the cache.
 */
#include "face_alarm_pics.h"

#include <QPainter>

#include "face_lib_form.h"
#include "face_rect.h"
#include "outside_picture.h"
#include "pic_table_widget.h"
#include "face_show_pictrue_wdt.h"
#include "picture_cache.h"
#include "pop_info.h"
#include "svc_common_util.h"

namespace {

const int kCachedCells = 128;

QImage CellImage(const QImage& image)
{
    // Scaling a null image gives a null image, so a failure picture that does not load ends as an
    // empty picture.
    return image.scaled(FaceAlarmPics::kCellPicWidth, FaceAlarmPics::kCellPicHeight, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// Safe on a worker.
QImage FaceImage(const CFaceAlarmLogInfo& record)
{
    QImage face = OutsidePicture::Decode(record.baFacePic);
    // Reached for face bytes that do not decode as well as for a record without any.
    if (face.isNull() && !record.baBigPic.isNull()) {
        const QImage snapshot = OutsidePicture::Decode(record.baBigPic);
        // Device values are clamped, so a bad rectangle cannot reach past the snapshot.
        face = FaceRect::CutOut(snapshot, FaceRect::InPixels(record.nFaceLeft, record.nFaceTop, record.nFaceRight,
                                                             record.nFaceBottom, snapshot.width(), snapshot.height()));
    }
    if (face.isNull())
        face.load(QLatin1String(kFaceLoadFailPic));
    return CellImage(face);
}

QImage PhotoImage(const CFaceAlarmLogInfo& record)
{
    QImage photo = OutsidePicture::Decode(record.stFaceInfo.baPic);
    if (photo.isNull())
        photo.load(QLatin1String(kFaceLoadFailPic));
    return CellImage(photo);
}

QPixmap Captioned(QPixmap shown, const CFaceAlarmLogInfo& record)
{
    // The cache returns null until a picture is ready, and QPainter cannot paint on a null pixmap.
    if (shown.isNull())
        return shown;
    QPainter painter(&shown);
    QRect strip = shown.rect();
    // In a picture 186 high, bottom() is 185, so the dark strip covers rows 155 to 185; the text
    // is then centred in rows 155 to 175.
    strip.setTop(strip.bottom() - 30);
    painter.fillRect(strip, QColor(0, 0, 0, 150));
    strip.setBottom(strip.bottom() - 10);
    painter.setPen(Qt::white);
    painter.drawText(strip, Qt::AlignCenter | Qt::TextSingleLine, FaceAlarmPics::LibraryCaption(record));
    painter.end();
    return shown;
}

QByteArray Key(const char* kind, const CFaceAlarmLogInfo& record, const QByteArray& picture)
{
    // The kind keeps a record's face and photo apart. Size and hash tell different picture data
    // under one id apart, and hashing 64 bytes keeps this cheap for large pictures.
    return QByteArray(kind) + QByteArray::number(record.lId) + ':' + QByteArray::number(picture.size()) + ':'
        + QByteArray::number(qHash(picture.left(64)));
}

}  // namespace

QPixmap FaceAlarmPics::FacePicture(const CFaceAlarmLogInfo& record)
{
    return QPixmap::fromImage(FaceImage(record));
}

PictureCache* FaceAlarmPics::NewCache(QObject* parent)
{
    return new PictureCache(OutsidePicture::Any, nullptr, kCachedCells, parent);
}

void FaceAlarmPics::ShowPictures(PictureCache* cache, PicTableWidget* grid,
                                 const std::list<CFaceAlarmLogInfo*>& records, bool withPhoto)
{
    // At least 1, because the column count divides the index below. With 4 columns, record 5 lands
    // in row 1, column 1.
    const int columns = qMax(1, grid->columnCount());
    int index = 0;
    for (const CFaceAlarmLogInfo* record : records) {
        FaceShowPictrueWdt* cell = grid->PicAt(index / columns, index % columns);
        // Counted before the null check, so a missing cell does not shift the records after it.
        ++index;
        if (!cell)
            continue;
        // The decoding may run after the caller has freed its records, so the functions capture
        // this copy and not the pointer.
        const CFaceAlarmLogInfo copy = *record;
        // Without face bytes the picture is cut from the snapshot, so the key must follow the
        // snapshot's data.
        const QByteArray faceKey = Key("face:", copy, copy.baFacePic.isEmpty() ? copy.baBigPic : copy.baFacePic);
        cell->SetPictureAt(0, cache->Picture(faceKey, [copy] { return FaceImage(copy); }));
        if (withPhoto) {
            const QByteArray photoKey = Key("photo:", copy, copy.stFaceInfo.baPic);
            cell->SetPictureAt(1, Captioned(cache->Picture(photoKey, [copy] { return PhotoImage(copy); }), copy));
        }
    }
}

QString FaceAlarmPics::LibraryCaption(const CFaceAlarmLogInfo& record)
{
    const CFaceInfo& member = record.stFaceInfo;
    return QStringLiteral("%1 (%2) %3%")
        .arg(QString::fromUtf8(member.strName.c_str()), FaceLibForm::GetGenderText(member.nGender != 0))
        .arg(record.nSimilarity);
}

QPixmap FaceAlarmPics::LibraryPhoto(const CFaceAlarmLogInfo& record)
{
    return Captioned(QPixmap::fromImage(PhotoImage(record)), record);
}

QDate FaceAlarmPics::Today()
{
    int secs = 0;
    CCommonUtil::GetCurTime(secs);
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

void FaceAlarmPics::Notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

CAlarmQueryCondItem FaceAlarmPics::CondItem(int field, int op, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.nField = field;
    item.nOperator = op;
    item.strValue = value;
    return item;
}
