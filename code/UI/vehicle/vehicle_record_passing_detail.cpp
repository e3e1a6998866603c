/*
 * Fills the detail panel for one passing record and opens its snapshot full screen. ShowRecord
 * requests the record's picture, writes the texts at once and leaves the decoding to a worker,
 * whose callback sets m_snapshot, the label and the button. The button's slot hands the same
 * m_snapshot to the viewer. ClearRecord drops a pending decode and empties the labels.
 */
#include "vehicle_record_passing_detail.h"

#include <QCoreApplication>
#include <QScreen>
#include <QThread>

#include "face_pic_full_screen.h"
#include "outside_picture.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_vehicle_record_passing_detail.h"
#include "vehicle_form.h"
#include "vehicle_record_pictures.h"

namespace {

const char* const kPassingDetailLogSource = "code/UI/vehicle_recordpassingdetail";
const int kPassingSnapshotWidth = 260;

} // namespace

VehicleRecordPassingDetail::VehicleRecordPassingDetail(QWidget* parent)
    : QWidget(parent), ui(new Ui::VehicleRecordPassingDetail)
{
    ui->setupUi(this);
    // Named after the setup connected the slot by name.
    for (QLabel* caption : {ui->lableTitle, ui->labelTime, ui->labelChnName, ui->labelPlateNum, ui->labelPlateCor,
             ui->labelPlateType, ui->labelVehicleType, ui->labelVehicleCor, ui->labelSpeed})
        caption->setObjectName(QStringLiteral("OptionLabel"));
    for (QLabel* value : {ui->oTime, ui->oName, ui->oNum, ui->oPlateCor, ui->oPlateType, ui->oVheicleType,
             ui->oVehicleCor, ui->oSpeed})
        value->setObjectName(QStringLiteral("OptionValueLabel"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    ui->labelPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_viewer = new FacePicFullScreen(this);
}

VehicleRecordPassingDetail::~VehicleRecordPassingDetail()
{
    // The viewer is also a child of this widget; deleting it here removes it from the child list,
    // so QWidget's destructor does not delete it again.
    delete m_viewer;
    delete ui;
}

void VehicleRecordPassingDetail::ShowRecord(CVehicleRecordLogInfo& record)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // A nonzero result is only logged: the texts below are still filled in, and whatever
    // baScenePic holds still goes to the decoder.
    if (svc->VehicleGetRecordPicSingle(record) != 0)
        svc->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, kPassingDetailLogSource, __LINE__,
            QStringLiteral("Get bigpic failed"));
    // A large snapshot is decoded on a worker: the panel shows none until it is ready.
    ui->btnShowOrgPic->hide();
    ui->labelPic->clear();
    m_snapshot = QPixmap();
    // The label identifies the request; ClearRecord passes the same label to Forget.
    OutsidePicture::DecodeLater(
        record.baScenePic, OutsidePicture::Any, ui->labelPic, [this](const QImage& image, const QString&) {
            m_snapshot = QPixmap::fromImage(image);
            // Decided before the fallback picture is loaded. In the other order m_snapshot would
            // no longer be null after a failed decode, and the button would offer the failure
            // picture full screen.
            ui->btnShowOrgPic->setVisible(!m_snapshot.isNull());
            if (m_snapshot.isNull())
                m_snapshot.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
            // Only the label gets the copy made for the panel's width; m_snapshot stays as decoded
            // for the viewer.
            ui->labelPic->setPixmap(FramedCopy(m_snapshot, kPassingSnapshotWidth));
        });

    ui->oName->setText(RecordText(record.strCamera));
    ui->oNum->setText(RecordText(record.strPlate));
    ui->oPlateCor->setText(VehicleForm::GetPlateColorText(record.nPlateColor));
    ui->oPlateType->setText(VehicleForm::GetPlateTypeText(record.nPlateType));
    ui->oSpeed->setText(VehicleForm::GetSpeedText(record.uSpeed, record.nSpeedUnit));
    ui->oVehicleCor->setText(VehicleForm::GetVehicleColorText(record.nVehicleColor));
    ui->oTime->setText(RecordText(CCommonUtil::GetLocalTimeString(record.nTime)));
    ui->oVheicleType->setText(VehicleForm::GetVehicleTypeText(record.nVehicleType));
}

void VehicleRecordPassingDetail::ClearRecord()
{
    // Without this, a decode still under way could put its picture back into the emptied label.
    OutsidePicture::Forget(ui->labelPic);
    for (QLabel* label : {ui->labelPic, ui->oTime, ui->oName, ui->oNum, ui->oPlateCor, ui->oPlateType,
             ui->oVheicleType, ui->oVehicleCor, ui->oSpeed})
        label->clear();
}

void VehicleRecordPassingDetail::on_btnShowOrgPic_clicked()
{
    m_viewer->SetPixmap(m_snapshot);
    // Without a window manager the full-screen state alone does not resize the window.
    if (QScreen* s = screen())
        m_viewer->setGeometry(s->geometry());
    // Comes last, so the window has its picture and geometry when it appears. If screen() gave
    // null, only the full-screen state applies.
    m_viewer->showFullScreen();
}
