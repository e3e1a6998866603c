/*
 * Fills the panel from one alarm record: the snapshot with its face frame, the member's data and
 * up to five custom attributes. SetAlarmInfo starts the picture, which may arrive later, and sets
 * the texts at once; ShowAttributes asks the service for the attribute names and pairs them with
 * the member's values. The static picture functions need no panel and share the FramedSnapshot
 * overload that takes a decoded image.
 */
#include "face_record_black_detail.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QThread>

#include "face_lib_form.h"
#include "face_rect.h"
#include "outside_picture.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_face_record_black_detail.h"

namespace {

const char* const kBlackDetailLogSource = "code/UI/face_recordblackdetail";
const int kDetailPicWidth = 380;
const int kDetailPicHeight = 250;

// Reads UTF-8 up to the first zero byte, since no length is passed.
QString DetailText(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

}  // namespace

FaceRecordBlackDetail::FaceRecordBlackDetail(QWidget* parent) : QWidget(parent), ui(new Ui::FaceRecordBlackDetail)
{
    ui->setupUi(this);
}

FaceRecordBlackDetail::~FaceRecordBlackDetail()
{
    delete ui;
}

QPixmap FaceRecordBlackDetail::FramedSnapshot(const CFaceAlarmLogInfo& alarm)
{
    return FramedSnapshot(OutsidePicture::Decode(alarm.baBigPic), alarm);
}

void FaceRecordBlackDetail::ShowFramedSnapshot(QLabel* label, const CFaceAlarmLogInfo& alarm)
{
    label->clear();
    // The callback may run after the caller's record is gone, so it takes a copy. Only the four
    // face coordinates are filled in, as the drawing needs no more and the pictures would be
    // carried along for nothing.
    CFaceAlarmLogInfo face;
    face.nFaceLeft = alarm.nFaceLeft;
    face.nFaceTop = alarm.nFaceTop;
    face.nFaceRight = alarm.nFaceRight;
    face.nFaceBottom = alarm.nFaceBottom;
    OutsidePicture::DecodeLater(alarm.baBigPic, OutsidePicture::Any, label,
        [label, face](const QImage& snapshot, const QString&) { label->setPixmap(FramedSnapshot(snapshot, face)); });
}

QPixmap FaceRecordBlackDetail::FramedSnapshot(const QImage& snapshot, const CFaceAlarmLogInfo& alarm)
{
    if (snapshot.isNull())
        return QPixmap(QLatin1String(kFaceLoadFailPic));
    // Scaled before drawing, so the frame is 2 pixels wide whatever the snapshot's size. The
    // conversion gives a format QPainter can draw on, which an indexed image is not.
    QImage shown = snapshot.scaled(kDetailPicWidth, kDetailPicHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shown);
    painter.setPen(QPen(QColor(0xff, 0, 0), 2));
    // Computed for the scaled size. A face from (100, 50) to (139, 89) gets its far lines at x =
    // 139 and y = 89; drawing the QRect itself would put them at 140 and 90.
    const QRect face = FaceRect::InPixels(alarm.nFaceLeft, alarm.nFaceTop, alarm.nFaceRight, alarm.nFaceBottom,
                                          kDetailPicWidth, kDetailPicHeight);
    // Corner to corner: the right and bottom lines run on the far corner itself.
    painter.drawRect(QRectF(face.topLeft(), face.bottomRight()));
    painter.end();
    return QPixmap::fromImage(shown);
}

void FaceRecordBlackDetail::SetAlarmInfo(const CFaceAlarmLogInfo& alarm)
{
    ShowFramedSnapshot(ui->labelPic, alarm);

    const CFaceInfo& member = alarm.stFaceInfo;
    ui->oName->setText(DetailText(member.strName));
    ui->oGender->setText(FaceLibForm::GetGenderText(member.nGender != 0));
    ui->oBirth->setText(DetailText(member.strBirth));
    ui->oId->setText(DetailText(member.strIdNo));
    ui->oOrigo->setText(
        QStringLiteral("%1 %2 %3").arg(DetailText(member.strCountry), DetailText(member.strProvince), DetailText(member.strCity)));
    ui->oAlarmSrc->setText(DetailText(alarm.strAlarmSrc));
    ui->oTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(alarm.nTime)));
    ui->oSimilar->setText(QStringLiteral("%1%").arg(alarm.nSimilarity));
    ShowAttributes(member);
}

// Each attribute id from 1 to 5 has its own pair of labels, one for the name and one for the
// value.
void FaceRecordBlackDetail::ShowAttributes(const CFaceInfo& member)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return;
    std::list<CCustomProperty> props;
    svc->GetAllCustomProperty(props);
    QLabel* const names[] = {ui->labelProperty1, ui->labelProperty2, ui->labelProperty3, ui->labelProperty4,
                             ui->labelProperty5};
    QLabel* const values[] = {ui->oProperty1, ui->oProperty2, ui->oProperty3, ui->oProperty4, ui->oProperty5};
    for (const CCustomProperty& prop : props) {
        // The id becomes an index into the two arrays of five, so one outside the range would
        // reach past their ends; it is logged and the others still show.
        if (prop.lId < 1 || prop.lId > 5) {
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, kBlackDetailLogSource,
                        __LINE__, QStringLiteral("Invalid face custom attribute [%1]").arg(prop.lId));
            continue;
        }
        const int row = int(prop.lId) - 1;
        const auto value = member.mapProperty.find(prop.lId);
        // The attribute must be enabled and the member must have an entry for it; an entry with
        // empty text still counts.
        const bool shown = prop.nEnable != 0 && value != member.mapProperty.end();
        if (shown) {
            names[row]->setText(DetailText(prop.strName));
            values[row]->setText(DetailText(value->second));
        }
        // Set in both cases, since the pair may still show or hide what the previous record
        // needed.
        names[row]->setVisible(shown);
        values[row]->setVisible(shown);
    }
}
