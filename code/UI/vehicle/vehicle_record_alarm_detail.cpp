/*
 * Shows one alarm record in a panel: the text fields at once, the two pictures when their decoding
 * on a worker finishes. ShowRecord fetches both pictures into the record and starts the decoding;
 * the callbacks keep a full-size pixmap as a member and put a narrower copy into the label. The
 * button slots hand the kept pixmap to one shared full-screen viewer. Labels, buttons and pixmaps
 * must be reset before each decode, or the previous record would show through.
 */
#include "vehicle_record_alarm_detail.h"

#include <QCoreApplication>
#include <QScreen>
#include <QThread>

#include "face_pic_full_screen.h"
#include "outside_picture.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_vehicle_record_alarm_detail.h"
#include "vehicle_form.h"
#include "vehicle_record_pictures.h"

namespace {

const char* const kAlarmDetailLogSource = "code/UI/vehicle_recordalarmdetail";
const char* const kAlarmDetailFailurePicture = ":/pic/status/load_pic_fail_2.png";
// Widths in pixels of the copies in the panel; the viewer gets the unscaled pixmaps.
const int kAlarmSnapshotWidth = 260;
const int kVehiclePhotoWidth = 160;

} // namespace

VehicleRecordAlarmDetail::VehicleRecordAlarmDetail(QWidget* parent) : QWidget(parent), ui(new Ui::VehicleRecordAlarmDetail)
{
    ui->setupUi(this);
    // Stays hidden until a record's vehicle photo has been fetched.
    ui->frameConPic->hide();
    // Named after the setup connected the slots by name; the scroll area's own style
    // sheet polished them under their old names already.
    for (QLabel* caption : {ui->lableTitle, ui->labelTime, ui->labelChnName, ui->labelConReason, ui->labelPlateNum,
             ui->labelPlateCor, ui->labelPlateType, ui->labelVehicleType, ui->labelVehicleCor, ui->labelSpeed})
        Restyle(caption, "OptionLabel");
    for (QLabel* value : {ui->oConPic, ui->oTime, ui->oName, ui->oReason, ui->oNum, ui->oPlateCor, ui->oPlateType,
             ui->oVheicleType, ui->oVehicleCor, ui->oSpeed})
        Restyle(value, "OptionValueLabel");
    Restyle(ui->frameTitle, "PanelBackground8_1");
    Restyle(ui->btnShowOrgSnap, "btnOk");
    Restyle(ui->btnShowOrgVeh, "btnOk");
    for (QLabel* picture : {ui->labelPic, ui->label, ui->oConPic})
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->btnShowOrgSnap->hide();
    ui->btnShowOrgVeh->hide();
    m_viewer = new FacePicFullScreen(this);
}

VehicleRecordAlarmDetail::~VehicleRecordAlarmDetail()
{
    // The viewer is also a child of this widget; deleting it here first takes it out of the child
    // list, so QWidget does not delete it again.
    delete m_viewer;
    delete ui;
}

void VehicleRecordAlarmDetail::ShowRecord(CVehicleRecordLogInfo& record)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    ui->btnShowOrgSnap->show();
    ui->btnShowOrgVeh->show();
    // A failure is only logged: the fields below are still filled, and the decoder gets whatever
    // bytes the record already holds.
    if (svc->VehicleGetRecordPicSingle(record) != 0)
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, kAlarmDetailLogSource, __LINE__,
            QStringLiteral("Get bigpic failed"));
    // Large pictures are decoded on a worker: the panel shows none until each is ready.
    ui->btnShowOrgSnap->hide();
    ui->labelPic->clear();
    // Dropped together with the label's picture, so that the full-size pixmap never belongs to an
    // earlier record than the texts.
    m_snapshot = QPixmap();
    OutsidePicture::DecodeLater(
        record.baScenePic, OutsidePicture::Any, ui->labelPic, [this](const QImage& image, const QString&) {
            m_snapshot = QPixmap::fromImage(image);
            // Decided before the failure picture is loaded below, so that only a picture that
            // really decoded is offered in full size.
            ui->btnShowOrgSnap->setVisible(!m_snapshot.isNull());
            if (m_snapshot.isNull())
                m_snapshot.load(QString::fromLatin1(kAlarmDetailFailurePicture));
            // Only the label gets the copy of 260 pixels; m_snapshot keeps its size for the
            // viewer.
            ui->labelPic->setPixmap(FramedCopy(m_snapshot, kAlarmSnapshotWidth));
        });

    m_vehiclePhoto = QPixmap();
    ui->oConPic->clear();
    // Needed for the failure branch, which starts no new decoding: a result still pending for the
    // previous record must not arrive in this label.
    OutsidePicture::Forget(ui->oConPic);
    // Without a photo the whole frame goes, instead of showing the failure picture; that picture
    // is for bytes that were fetched but do not decode.
    if (svc->VehicleGetConPicSingle(record) != 0) {
        ui->frameConPic->hide();
        ui->btnShowOrgVeh->hide();
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, kAlarmDetailLogSource, __LINE__,
            QStringLiteral("Get conpic failed"));
    } else {
        ui->btnShowOrgVeh->hide();
        OutsidePicture::DecodeLater(
            record.baVehiclePhoto, OutsidePicture::Any, ui->oConPic, [this](const QImage& image, const QString&) {
                m_vehiclePhoto = QPixmap::fromImage(image);
                // Same order as for the snapshot: the button is settled while a null pixmap still
                // means failure.
                ui->btnShowOrgVeh->setVisible(!m_vehiclePhoto.isNull());
                if (m_vehiclePhoto.isNull())
                    m_vehiclePhoto.load(QString::fromLatin1(kAlarmDetailFailurePicture));
                ui->oConPic->setPixmap(FramedCopy(m_vehiclePhoto, kVehiclePhotoWidth));
            });
        // Shown before the decoding ends, and needed after a record whose photo could not be
        // fetched, which left the frame hidden.
        ui->frameConPic->show();
    }

    ui->oName->setText(RecordText(record.strCamera));
    ui->oNum->setText(RecordText(record.strPlate));
    ui->oPlateCor->setText(VehicleForm::GetPlateColorText(record.nPlateColor));
    ui->oPlateType->setText(VehicleForm::GetPlateTypeText(record.nPlateType));
    ui->oSpeed->setText(VehicleForm::GetSpeedText(record.uSpeed, record.nSpeedUnit));
    ui->oVehicleCor->setText(VehicleForm::GetVehicleColorText(record.nVehicleColor));
    ui->oTime->setText(RecordText(CCommonUtil::GetLocalTimeString(record.nTime)));
    ui->oVheicleType->setText(VehicleForm::GetVehicleTypeText(record.nVehicleType));
    ui->oReason->setText(VehicleForm::GetCauseText(record.nCause));
}

void VehicleRecordAlarmDetail::ClearRecord()
{
    // Forgotten before the labels are cleared, so that a decoding still under way does not fill
    // them again.
    OutsidePicture::Forget(ui->labelPic);
    OutsidePicture::Forget(ui->oConPic);
    for (QLabel* label : {ui->labelPic, ui->oConPic, ui->oTime, ui->oName, ui->oReason, ui->oNum, ui->oPlateCor,
             ui->oPlateType, ui->oVheicleType, ui->oVehicleCor, ui->oSpeed})
        label->clear();
}

void VehicleRecordAlarmDetail::ShowFullSize(const QPixmap& picture)
{
    // Both buttons use the same viewer, so the picture is replaced on each opening.
    m_viewer->SetPixmap(picture);
    // Without a window manager the full-screen state alone does not resize the window.
    if (QScreen* s = screen())
        m_viewer->setGeometry(s->geometry());
    m_viewer->showFullScreen();
}

void VehicleRecordAlarmDetail::on_btnShowOrgSnap_clicked()
{
    ShowFullSize(m_snapshot);
}

void VehicleRecordAlarmDetail::on_btnShowOrgVeh_clicked()
{
    ShowFullSize(m_vehiclePhoto);
}
