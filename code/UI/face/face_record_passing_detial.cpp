/*
 * Shows one record: its source, its time and its snapshot with the face framed in red.
 * SetAlarmInfo fetches the snapshot, clears what the previous record left and starts the decoding;
 * ShowSnapshot receives the image later and draws two versions, one scaled for the panel and one
 * at full size. The full-size one is kept in m_framedSnapshot for the full-screen viewer, whose
 * button stays hidden until it exists.
 */
#include "face_record_passing_detial.h"

#include <QPainter>
#include <QScreen>
#include <QThread>

#include "face_pic_full_screen.h"
#include "face_rect.h"
#include "outside_picture.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_face_record_passing_detial.h"

namespace {

const char* const kPassingDetailLogSource = "code/UI/face_recordpassingdetial";
const int kPassingDetailWidth = 380;

}  // namespace

FaceRecordPassingDetial::FaceRecordPassingDetial(QWidget* parent)
    : QWidget(parent), ui(new Ui::FaceRecordPassingDetial)
{
    ui->setupUi(this);
    Restyle(ui->frame, "PanelFrame5");
    Restyle(ui->label, "Detials");
    Restyle(ui->btnShowOrgPic, "btnOk");
    ui->oAlarmSrc->setEnabled(false);
    ui->oTime->setEnabled(false);
    m_viewer = new FacePicFullScreen(this);
}

FaceRecordPassingDetial::~FaceRecordPassingDetial()
{
    // Deleting a child takes it off its parent's list, so QWidget does not delete the viewer a
    // second time.
    delete m_viewer;
    delete ui;
}

// Writes the big picture into the caller's record. A failed fetch is only logged, and the text
// fields are filled all the same.
void FaceRecordPassingDetial::SetAlarmInfo(CFaceAlarmLogInfo& record)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc && svc->FaceGetBigPicSingle(record) != 0)
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, kPassingDetailLogSource,
            __LINE__, "Get face bigpic failed");

    ui->oAlarmSrc->setText(QString::fromUtf8(record.strAlarmSrc.c_str()));
    ui->oTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    // Done before decoding starts, so the button cannot open the previous record's snapshot in the
    // meantime.
    ui->btnShowOrgPic->hide();
    m_framedSnapshot = QPixmap();
    ui->labelPic->clear();
    // A large snapshot is decoded on a worker: the panel shows none until it is ready.
    const QRect face(QPoint(record.nFaceLeft, record.nFaceTop), QPoint(record.nFaceRight, record.nFaceBottom));
    // The face rectangle is captured by value, so the callback does not need the record any more.
    OutsidePicture::DecodeLater(record.baBigPic, OutsidePicture::Any, ui->labelPic,
        [this, face](const QImage& snapshot, const QString&) { ShowSnapshot(snapshot, face); });
}

void FaceRecordPassingDetial::ShowSnapshot(const QImage& snapshot, const QRect& face)
{
    QImage shown;
    if (snapshot.isNull()) {
        const QImage fail{QLatin1String(kFaceLoadFailPic)};
        const int h = fail.width() > 0 ? kPassingDetailWidth * fail.height() / fail.width() : 0;
        shown = fail.scaled(kPassingDetailWidth, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        const int w = snapshot.width();
        // A 1920 x 1080 snapshot gets 380 * 1080 / 1920 = 213 rows.
        const int h = int(static_cast<long long>(kPassingDetailWidth) * snapshot.height() / w);
        const QPen red(QColor(0xff, 0, 0), 2);
        shown = snapshot.scaled(kPassingDetailWidth, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&shown);
            painter.setPen(red);
            // Drawn after scaling, so the line stays two pixels wide whatever the snapshot's size.
            painter.drawRect(
                FaceRect::InPixels(face.left(), face.top(), face.right(), face.bottom(), kPassingDetailWidth, h));
        }
        QImage framed = snapshot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&framed);
            painter.setPen(red);
            painter.drawRect(
                FaceRect::InPixels(face.left(), face.top(), face.right(), face.bottom(), w, snapshot.height()));
        }
        // The pixmap is set before the button appears, since a click hands it straight to the
        // viewer.
        m_framedSnapshot = QPixmap::fromImage(framed);
        ui->btnShowOrgPic->show();
    }
    if (!shown.isNull()) {
        // The failure picture has not been converted yet, and QPainter cannot draw on every image
        // format, such as indexed ones.
        shown = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&shown);
        painter.setPen(QPen(QBrush(QColor(210, 210, 210, 255)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(QRect(QPoint(0, 0), QPoint(kPassingDetailWidth - 1, shown.height() - 1)));
    }
    ui->labelPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->labelPic->setPixmap(QPixmap::fromImage(shown));
}

void FaceRecordPassingDetial::on_btnShowOrgPic_clicked()
{
    m_viewer->SetPixmap(m_framedSnapshot);
    m_viewer->show();
    // Without a window manager the full-screen state alone does not resize the window.
    if (QScreen* s = screen())
        m_viewer->setGeometry(s->geometry());
    m_viewer->showFullScreen();
}
