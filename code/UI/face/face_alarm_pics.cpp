#include "face_alarm_pics.h"

#include <QPainter>

#include "face_lib_form.h"
#include "face_rect.h"
#include "outside_picture.h"
#include "pop_info.h"
#include "svc_common_util.h"

namespace {

QPixmap CellPicture(const QImage& image)
{
    return QPixmap::fromImage(image.scaled(FaceAlarmPics::kCellPicWidth, FaceAlarmPics::kCellPicHeight,
                                           Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

QPixmap FaceAlarmPics::FacePicture(const CFaceAlarmLogInfo& record)
{
    QImage face = OutsidePicture::Decode(record.baFacePic);
    if (face.isNull() && !record.baBigPic.isNull()) {
        const QImage snapshot = OutsidePicture::Decode(record.baBigPic);
        // Device values are clamped, so a bad rectangle cannot reach past the snapshot.
        face = FaceRect::CutOut(snapshot, FaceRect::InPixels(record.nFaceLeft, record.nFaceTop, record.nFaceRight,
                                                             record.nFaceBottom, snapshot.width(), snapshot.height()));
    }
    if (face.isNull())
        face.load(QLatin1String(kFaceLoadFailPic));
    return CellPicture(face);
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
    QImage photo = OutsidePicture::Decode(record.stFaceInfo.baPic);
    if (photo.isNull())
        photo.load(QLatin1String(kFaceLoadFailPic));
    QPixmap shown = CellPicture(photo);
    if (shown.isNull())
        return shown;
    QPainter painter(&shown);
    QRect strip = shown.rect();
    strip.setTop(strip.bottom() - 30);
    painter.fillRect(strip, QColor(0, 0, 0, 150));
    strip.setBottom(strip.bottom() - 10);
    painter.setPen(Qt::white);
    painter.drawText(strip, Qt::AlignCenter | Qt::TextSingleLine, LibraryCaption(record));
    painter.end();
    return shown;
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
