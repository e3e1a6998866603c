/*
 * Shows one face snapshot in a dialog: the scene with the face framed, the face on its own, and
 * the camera and time. SetSnapInfo() can be called again while the dialog is open, which is how
 * stepping works. It sets the texts at once, then decodes the scene, and only from that callback
 * the face, which may need to be cut from the scene.
 */
#include "face_live_snap_detail.h"

#include <QPainter>

#include "face_rect.h"
#include "outside_picture.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "ui_face_live_snap_detail.h"

namespace {

const int kSceneWidth = 618;
const int kFaceWidth = 154;

QImage FailurePicture()
{
    return QImage(QLatin1String(kFaceLoadFailPic)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Scaled to the width, the height keeping the picture's proportions.
QImage ScaledToWidth(const QImage& image, int width)
{
    // Also keeps the division below from dividing by zero.
    if (image.isNull() || image.width() <= 0)
        return QImage();
    // Multiplied before dividing, in 64 bits so that a large picture cannot overflow. A scene of
    // 1920 by 1080 at width 618 gives 1080 * 618 / 1920 = 347, the fraction being dropped.
    const int height = int(qint64(image.height()) * width / image.width());
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void DrawGreyFrame(QImage& image)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setPen(QPen(QBrush(QColor(210, 210, 210)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A QRect built from two points includes both corners, hence the -1 to stay on the last column
    // and line.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)));
}

}  // namespace

FaceLiveSnapDetail::FaceLiveSnapDetail(QWidget* parent) : DialogEx(parent), ui(new Ui::FaceLiveSnapDetail)
{
    ui->setupUi(this);
    Restyle(ui->frameDetails, "PanelFrame5");
    Restyle(ui->frameTitle, "PanelBackground8_1");
    Restyle(ui->label_SnapInfo, "OptionLabel");
    Restyle(ui->downframe, "PanelBackgroud2_4");
    Restyle(ui->btnPre, "btnStep");
    Restyle(ui->btnNext, "btnStep");
    ui->label_SnapCameraData->setEnabled(false);
    ui->label_SnapTimeData->setEnabled(false);
    connect(ui->btnPre, &QPushButton::clicked, this, &FaceLiveSnapDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &FaceLiveSnapDetail::show_next);
}

FaceLiveSnapDetail::~FaceLiveSnapDetail()
{
    delete ui;
}

void FaceLiveSnapDetail::on_btnCancel_clicked()
{
    reject();
}

void FaceLiveSnapDetail::SetSnapInfo(const CFaceSnapLogInfo& snap)
{
    // Large pictures are decoded on a worker: neither shows until it is ready.
    ui->label_largePic->clear();
    ui->label_littlePic->clear();
    // The new face is not requested until the scene is ready, so a request left from the previous
    // snapshot is dropped here. Its late result would otherwise put the old face beside the new
    // scene.
    OutsidePicture::Forget(ui->label_littlePic);
    const QByteArray facePic = snap.baFacePic;
    const QRect raw(QPoint(snap.nFaceLeft, snap.nFaceTop), QPoint(snap.nFaceRight, snap.nFaceBottom));
    OutsidePicture::DecodeLater(snap.baBigPic, OutsidePicture::Any, ui->label_largePic,
        [this, facePic, raw](const QImage& decoded, const QString&) {
            const QImage full = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QImage scene;
            // Converting a null image gives a null image, so this still detects a failed decode.
            if (full.isNull()) {
                scene = ScaledToWidth(FailurePicture(), kSceneWidth);
            } else {
                scene = ScaledToWidth(full, kSceneWidth);
                // Computed for the scaled size, since the frame is drawn on the scaled scene and
                // its line stays 2 pixels wide whatever the original size.
                const QRect rect
                    = FaceRect::InPixels(raw.left(), raw.top(), raw.right(), raw.bottom(), kSceneWidth, scene.height());
                // Lives only in this block, so it has ended before DrawGreyFrame() opens another
                // painter on the same image.
                QPainter painter(&scene);
                painter.setPen(QPen(QColor(255, 0, 0), 2));
                painter.drawRect(rect);
            }
            DrawGreyFrame(scene);
            ui->label_largePic->setPixmap(QPixmap::fromImage(scene));
            OutsidePicture::DecodeLater(facePic, OutsidePicture::Any, ui->label_littlePic,
                [this, full, raw](const QImage& decodedFace, const QString&) {
                    // The full-size, unmarked scene is passed on, so a face cut from it keeps its
                    // detail and shows no red frame.
                    QImage face = FaceRect::FaceOr(
                        decodedFace.convertToFormat(QImage::Format_ARGB32_Premultiplied), full, raw);
                    if (face.isNull())
                        face = FailurePicture();
                    face = ScaledToWidth(face, kFaceWidth);
                    DrawGreyFrame(face);
                    ui->label_littlePic->setPixmap(QPixmap::fromImage(face));
                });
        });
    ui->label_SnapCameraData->setText(QString::fromStdString(snap.strAlarmSrc));
    ui->label_SnapTimeData->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(snap.nTime)));
}
