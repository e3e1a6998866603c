/*
 * Shows the details of one face alarm in a dialog that can be filled again while it is open.
 * SetAlarmInfo() writes the texts at once and leaves the pictures to callbacks that run as each
 * one is decoded. The snapshot is decoded before the face, because the face may have to be cut
 * from it. A copy of the snapshot with the face framed is kept for the full-screen viewer, whose
 * button stays hidden until that copy exists.
 */
#include "face_live_record_detail.h"

#include <QPainter>
#include <QScreen>
#include <QThread>

#include "face_lib_form.h"
#include "face_pic_full_screen.h"
#include "face_rect.h"
#include "outside_picture.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_face_live_record_detail.h"

namespace {

const char* const kRecordDetailLogSource = "code/UI/facelive_recorddetail";
const QSize kPicSize(240, 280);

// Library text up to its first NUL.
QString Text(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

QPixmap Scaled(const QImage& image)
{
    return QPixmap::fromImage(image.scaled(kPicSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

FaceLiveRecordDetail::FaceLiveRecordDetail(QWidget* parent) : DialogEx(parent), ui(new Ui::FaceLiveRecordDetail)
{
    ui->setupUi(this);
    Restyle(ui->downframe, "PanelBackgroud2_4");
    Restyle(ui->btnPre, "btnStep");
    Restyle(ui->btnNext, "btnStep");
    Restyle(ui->btnShowOrgPic, "btnOk");
    Restyle(ui->frame_3, "PanelBackgroud2_2");
    Restyle(ui->frame_4, "PanelBackgroud2_2");
    Restyle(ui->pushButton, "PanelCtrl");
    Restyle(ui->pushButton_2, "PanelCtrl");
    // A child of the picture frame, so UpdateSimilarLabel() places it in the frame's own
    // coordinates.
    m_similarLabel = new QLabel(ui->frame);
    m_similarLabel->setObjectName(QStringLiteral("SimilarLabel"));
    m_viewer = new FacePicFullScreen(this);
    connect(ui->btnPre, &QPushButton::clicked, this, &FaceLiveRecordDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &FaceLiveRecordDetail::show_next);
}

FaceLiveRecordDetail::~FaceLiveRecordDetail()
{
    delete m_viewer;
    // This frees only the struct of pointers. The widgets themselves, m_similarLabel included, are
    // children and go with the dialog.
    delete ui;
}

void FaceLiveRecordDetail::SetAlarmInfo(const CFaceAlarmLogInfo& alarm)
{
    // Large pictures are decoded on a worker: the panel shows none until each is ready.
    m_framedSnapshot = QPixmap();
    ui->btnShowOrgPic->hide();
    ui->snapLabel->clear();
    ui->libLabel->clear();
    // Copied because the callbacks below may run after the caller's alarm record is gone.
    const QByteArray facePic = alarm.baFacePic;
    const QRect raw(QPoint(alarm.nFaceLeft, alarm.nFaceTop), QPoint(alarm.nFaceRight, alarm.nFaceBottom));
    OutsidePicture::DecodeLater(alarm.baBigPic, OutsidePicture::Any, ui->snapLabel,
        [this, facePic, raw](const QImage& snapshot, const QString&) {
            if (!snapshot.isNull()) {
                const QRect rect = FaceRect::InPixels(
                    raw.left(), raw.top(), raw.right(), raw.bottom(), snapshot.width(), snapshot.height());
                // The frame is painted on a converted copy, in a format QPainter can draw on. The
                // snapshot itself stays unmarked, so a face cut from it below has no red line in
                // it.
                QImage framed = snapshot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&framed);
                painter.setPen(QPen(QColor(0xff, 0, 0), 2));
                painter.drawRect(rect);
                // Painting must be finished before the image is turned into a pixmap.
                painter.end();
                m_framedSnapshot = QPixmap::fromImage(framed);
                ui->btnShowOrgPic->show();
            }
            // Started even when the snapshot failed to decode, since the face picture may still be
            // good. If neither yields a face, the failure picture is shown.
            OutsidePicture::DecodeLater(facePic, OutsidePicture::Any, ui->snapLabel,
                [this, snapshot, raw](const QImage& decoded, const QString&) {
                    QImage face = FaceRect::FaceOr(decoded, snapshot, raw);
                    if (face.isNull())
                        face.load(QLatin1String(kFaceLoadFailPic));
                    ui->snapLabel->setPixmap(Scaled(face));
                });
        });
    // The library photo depends on neither of the other pictures, so it is requested on its own
    // and may appear before them.
    OutsidePicture::DecodeLater(
        alarm.stFaceInfo.baPic, OutsidePicture::Any, ui->libLabel, [this](const QImage& decoded, const QString&) {
            QImage photo = decoded;
            if (photo.isNull())
                photo.load(QLatin1String(kFaceLoadFailPic));
            ui->libLabel->setPixmap(Scaled(photo));
        });

    const CFaceInfo& member = alarm.stFaceInfo;
    ui->cameraName->setText(Text(alarm.strAlarmSrc));
    ui->snapTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(alarm.nTime)));
    ui->oName->setText(Text(member.strName));
    ui->oGender->setText(FaceLibForm::GetGenderText(member.nGender != 0));
    ui->oBirth->setText(Text(member.strBirth));
    // The three-argument arg() replaces all markers in one pass, so a "%1" inside a place name is
    // not taken for a marker. Empty parts leave their spaces in the text.
    ui->oRegion->setText(QStringLiteral("%1 %2 %3")
                             .arg(Text(member.strCountry), Text(member.strProvince), Text(member.strCity)));
    ui->oIdNo->setText(Text(member.strIdNo));

    // Only "%1" is a marker; the last percent sign is literal, so 87 reads "87%".
    m_similarLabel->setText(QStringLiteral("%1%").arg(alarm.nSimilarity));
    UpdateSimilarLabel();
    ShowAttributes(member);
}

void FaceLiveRecordDetail::ShowAttributes(const CFaceInfo& member)
{
    std::list<CCustomProperty> props;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Without a manager the list stays empty and the loop below never runs, so its use of svc
    // needs no second check.
    if (svc)
        svc->GetAllCustomProperty(props);
    QLabel* const names[] = {ui->labelProperty1, ui->labelProperty2, ui->labelProperty3, ui->labelProperty4,
                             ui->labelProperty5};
    QLabel* const values[] = {ui->oProperty1, ui->oProperty2, ui->oProperty3, ui->oProperty4, ui->oProperty5};
    for (const CCustomProperty& prop : props) {
        if (prop.lId < 1 || prop.lId > 5) {
            svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, kRecordDetailLogSource, __LINE__,
                        QStringLiteral("Invalid face custom attribute [%1]").arg(prop.lId));
            continue;
        }
        // Property ids 1 to 5 map to rows 0 to 4: id 3 fills labelProperty3 and oProperty3 at
        // index 2. The range check above keeps the array access in bounds.
        const int row = int(prop.lId) - 1;
        const auto value = member.mapProperty.find(prop.lId);
        // A row appears only if the property is enabled and this member has a value for it;
        // otherwise both its labels are hidden, which also clears what an earlier alarm left
        // there.
        const bool shown = prop.nEnable != 0 && value != member.mapProperty.end();
        if (shown) {
            names[row]->setText(Text(prop.strName));
            values[row]->setText(Text(value->second));
        }
        names[row]->setVisible(shown);
        values[row]->setVisible(shown);
    }
}

void FaceLiveRecordDetail::UpdateSimilarLabel()
{
    const QRect frame = ui->frame->geometry();
    m_similarLabel->setAlignment(Qt::AlignCenter);
    m_similarLabel->resize(frame.width() - 22, 20);
    m_similarLabel->move(11, frame.height() - 21);
    m_similarLabel->update();
}

void FaceLiveRecordDetail::showEvent(QShowEvent* event)
{
    // SetAlarmInfo() may have run before the layout gave the frame its final size, so the label is
    // placed again on showing.
    UpdateSimilarLabel();
    DialogEx::showEvent(event);
}

void FaceLiveRecordDetail::on_btnShowOrgPic_clicked()
{
    // The button leading here is visible only once m_framedSnapshot has been filled.
    m_viewer->SetPixmap(m_framedSnapshot);
    // Without a window manager the full-screen state alone does not resize the window.
    if (QScreen* s = screen())
        m_viewer->setGeometry(s->geometry());
    m_viewer->showFullScreen();
}

void FaceLiveRecordDetail::on_btnCancel_clicked()
{
    reject();
}
