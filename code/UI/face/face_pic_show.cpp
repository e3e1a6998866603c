/*
 * Keeps a copy of the last alarm, draws its pictures into two labels and feeds the detail dialogs
 * from the same copy. SetAlarmInfo stores the alarm, then emits refreshDetail, which reaches
 * OnRefreshDetail only while on_btnAlarmDetail_clicked is running a dialog. The dialogs' show_pre
 * and show_next are passed on as the tile's own signals, so an owner that answers them with
 * SetAlarmInfo refills the open dialog.
 */
#include "face_pic_show.h"

#include "face_live_record_detail.h"
#include "face_live_snap_detail.h"
#include "face_rect.h"
#include "outside_picture.h"
#include "restyle.h"
#include "ui_face_pic_show.h"

namespace {

QPixmap ShownScaled(const QImage& image, int w, int h)
{
    return QPixmap::fromImage(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Callers scale the result, so the failure picture is stretched to the same size as a real one.
QImage OrFailure(const QImage& image)
{
    return image.isNull() ? QImage(QLatin1String(kFaceLoadFailPic)) : image;
}

}  // namespace

FacePicShow::FacePicShow(QWidget* parent) : QWidget(parent), ui(new Ui::FacePicShow)
{
    ui->setupUi(this);
    Restyle(ui->frame, "PanelBackground8_1");
    Restyle(ui->btnAlarmDetail, "ShowDetail");
    m_similarLabel = new QLabel(this);
    m_similarLabel->setObjectName(QStringLiteral("SimilarLabel"));
    m_snapDetail = new FaceLiveSnapDetail(this);
    m_alarmDetail = new FaceLiveRecordDetail(this);
    connect(m_snapDetail, &FaceLiveSnapDetail::show_pre, this, &FacePicShow::show_pre);
    connect(m_snapDetail, &FaceLiveSnapDetail::show_next, this, &FacePicShow::show_next);
    connect(m_alarmDetail, &FaceLiveRecordDetail::show_pre, this, &FacePicShow::show_pre);
    connect(m_alarmDetail, &FaceLiveRecordDetail::show_next, this, &FacePicShow::show_next);
}

FacePicShow::~FacePicShow()
{
    delete ui;
}

// Other fields of snap keep their values, which is why the callers here pass a fresh record.
void FacePicShow::AlarmToSnapInfo(const CFaceAlarmLogInfo& alarm, CFaceSnapLogInfo& snap)
{
    snap.lId = alarm.lId;
    snap.nTime = alarm.nTime;
    snap.strAlarmSrc = alarm.strAlarmSrc;
    snap.strBigPicName = alarm.strBigPicName;
    snap.strFacePicName = alarm.strFacePicName;
    snap.baBigPic = alarm.baBigPic;
    snap.baFacePic = alarm.baFacePic;
    snap.nFaceLeft = alarm.nFaceLeft;
    snap.nFaceTop = alarm.nFaceTop;
    snap.nFaceRight = alarm.nFaceRight;
    snap.nFaceBottom = alarm.nFaceBottom;
}

void FacePicShow::SetAlarmInfo(const CFaceAlarmLogInfo& alarm)
{
    // Stored before the signal, because OnRefreshDetail reads m_alarm and not an argument.
    m_alarm = alarm;
    emit refreshDetail();

    // Large pictures are decoded on a worker: a label shows none until its picture is ready.
    ui->labelSnapPic->clear();
    if (m_alarm.nLibType == FACE_LIB_BLACK || m_alarm.nLibType == FACE_LIB_WHITE)
        ui->labelStandarPic->clear();
    // The callbacks below may run after a later alarm has replaced m_alarm, so they take copies of
    // what they need.
    const QByteArray facePic = m_alarm.baFacePic;
    const QRect raw(QPoint(m_alarm.nFaceLeft, m_alarm.nFaceTop), QPoint(m_alarm.nFaceRight, m_alarm.nFaceBottom));
    const int libType = m_alarm.nLibType;
    // FaceOr takes both the face picture and the snapshot, so the second decode starts only when
    // the first has delivered.
    OutsidePicture::DecodeLater(m_alarm.baBigPic, OutsidePicture::Any, ui->labelSnapPic,
        [this, facePic, raw, libType](const QImage& snapshot, const QString&) {
            if (libType == FACE_LIB_WHITE)
                ui->labelStandarPic->setPixmap(ShownScaled(OrFailure(snapshot), 240, 186));
            OutsidePicture::DecodeLater(facePic, OutsidePicture::Any, ui->labelSnapPic,
                [this, snapshot, raw](const QImage& decoded, const QString&) {
                    QImage face = FaceRect::FaceOr(decoded, snapshot, raw);
                    ui->labelSnapPic->setPixmap(ShownScaled(OrFailure(face), 154, 186));
                });
        });

    switch (m_alarm.nLibType) {
    case FACE_LIB_BLACK:
        OutsidePicture::DecodeLater(m_alarm.stFaceInfo.baPic, OutsidePicture::Any, ui->labelStandarPic,
            [this](const QImage& photo, const QString&) {
                ui->labelStandarPic->setPixmap(ShownScaled(OrFailure(photo), 154, 186));
            });
        UpdateSimilarLabel();
        break;
    case FACE_LIB_WHITE:
        // In this case labelStandarPic is filled by the snapshot callback above; a library photo
        // still pending from an earlier blacklist alarm must not land on top of it.
        OutsidePicture::Forget(ui->labelStandarPic);
        m_similarLabel->hide();
        break;
    default:
        break;
    }
}

// Places the label along the bottom edge from the tile's present size: a tile of 300 x 200 gives a
// label of 280 x 20 at (10, 170).
void FacePicShow::UpdateSimilarLabel()
{
    m_similarLabel->setText(QStringLiteral("%1%").arg(m_alarm.nSimilarity));
    m_similarLabel->setAlignment(Qt::AlignCenter);
    m_similarLabel->resize(width() - 20, 20);
    m_similarLabel->move(10, height() - 30);
    m_similarLabel->update();
    m_similarLabel->show();
}

void FacePicShow::showEvent(QShowEvent* event)
{
    // isHidden() tells of the label's own hide(), not of a hidden parent: a label hidden by a
    // whitelist alarm stays so, otherwise it is placed again for the size the tile has now.
    if (!m_similarLabel->isHidden())
        UpdateSimilarLabel();
    QWidget::showEvent(event);
}

void FacePicShow::on_btnAlarmDetail_clicked()
{
    if (m_alarm.nLibType != FACE_LIB_BLACK && m_alarm.nLibType != FACE_LIB_WHITE)
        return;
    // exec() runs its own event loop, in which new alarms can arrive. The connection lasts just
    // that long, so alarms set at other times do not touch the dialogs.
    const QMetaObject::Connection refresh =
        connect(this, &FacePicShow::refreshDetail, this, &FacePicShow::OnRefreshDetail);
    if (m_alarm.nLibType == FACE_LIB_BLACK) {
        m_alarmDetail->SetAlarmInfo(m_alarm);
        m_alarmDetail->exec();
    } else {
        CFaceSnapLogInfo snap;
        AlarmToSnapInfo(m_alarm, snap);
        m_snapDetail->SetSnapInfo(snap);
        m_snapDetail->exec();
    }
    disconnect(refresh);
}

void FacePicShow::OnRefreshDetail()
{
    if (m_alarm.nLibType == FACE_LIB_WHITE) {
        CFaceSnapLogInfo snap;
        AlarmToSnapInfo(m_alarm, snap);
        m_snapDetail->SetSnapInfo(snap);
    } else if (m_alarm.nLibType == FACE_LIB_BLACK) {
        m_alarmDetail->SetAlarmInfo(m_alarm);
    }
}
