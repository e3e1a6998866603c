/*
 * Fills one reusable dialog from an alarm record: SetAlarmInfo() fetches the missing photo, starts
 * the decoding of three pictures and writes the texts at once, while the pictures follow when they
 * are ready. The dialog knows no list of alarms; its step buttons only emit signals, and the owner
 * answers them by calling SetAlarmInfo() with another record.
 */
#include "vehicle_live_alarm_detail.h"

#include "outside_picture.h"
#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_vehicle_live_alarm_detail.h"
#include "vehicle_detail_picture.h"
#include "vehicle_form.h"

using namespace VehicleDetailPicture;

VehicleLiveAlarmDetail::VehicleLiveAlarmDetail(QWidget* parent) : DialogEx(parent), ui(new Ui::VehicleLiveAlarmDetail)
{
    ui->setupUi(this);
    Restyle(ui->downframe, "PanelBackgroud2_4");
    Restyle(ui->btnPre, "btnStep");
    Restyle(ui->btnNext, "btnStep");
    Restyle(ui->frameDetails, "PanelFrame5");
    Restyle(ui->frameTitle, "PanelBackground8_1");
    for (QLabel* label : {ui->label_Info, ui->label_PassingTime, ui->label_ChnName, ui->label_PlateNum,
                          ui->label_PlateColor, ui->label_PlateType, ui->label_VehicleType, ui->label_VehicleColor,
                          ui->label_Cause, ui->label_Speed})
        Restyle(label, "OptionLabel");
    // The pictures get a fixed width but differ in height, so top-left alignment keeps their upper
    // corner in place while stepping through alarms.
    ui->label_largePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->label_littlePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->label_lConPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The clicks are passed on signal to signal; without a receiver in the owner the step buttons
    // do nothing.
    connect(ui->btnPre, &QPushButton::clicked, this, &VehicleLiveAlarmDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &VehicleLiveAlarmDetail::show_next);
}

VehicleLiveAlarmDetail::~VehicleLiveAlarmDetail()
{
    delete ui;
}

// Connected by its name through setupUi(), so renaming the slot or the button breaks the link
// without a compile error. reject() ends the owner's exec().
void VehicleLiveAlarmDetail::on_btnCancel_clicked()
{
    reject();
}

// The record is not const because the fetched photo is written into it.
void VehicleLiveAlarmDetail::SetAlarmInfo(CVehicleRecordLogInfo& record)
{
    // A failed fetch leaves the photo as it was; what does not decode is substituted.
    CServiceManager::GetInstance()->VehicleGetConPicSingle(record);
    // Large pictures are decoded on a worker: a label shows none until its picture is ready.
    const auto later = [](const QByteArray& bytes, QLabel* label, int width, const char* substitute) {
        // Without this the picture of the previous alarm would stay beside the new texts until the
        // decoding ends.
        label->clear();
        // The callback runs after this function has returned, so it captures by value. Only the
        // pointer of substitute is copied: it has to be a text that lives on, such as the
        // constants passed below.
        OutsidePicture::DecodeLater(
            bytes, OutsidePicture::Any, label, [label, width, substitute](const QImage& image, const QString&) {
                label->setPixmap(Framed(image.isNull() ? QImage(QLatin1String(substitute)) : image, width));
            });
    };
    later(record.baScenePic, ui->label_largePic, kSceneWidth, kLoadFailPic);
    later(record.baPlatePic, ui->label_littlePic, kPlateWidth, kUnidentifiedPic);
    // Without a photo both blocks stay; the failure picture shows at its own size, unframed.
    ui->label_lConPic->clear();
    // Kept apart from later() because its substitute must not pass through Framed(), which would
    // scale it to the photo width.
    OutsidePicture::DecodeLater(
        record.baVehiclePhoto, OutsidePicture::Any, ui->label_lConPic, [this](const QImage& photo, const QString&) {
            if (photo.isNull())
                ui->label_lConPic->setPixmap(QPixmap(QLatin1String(kLoadFailPic)));
            else
                ui->label_lConPic->setPixmap(Framed(photo, kPhotoWidth));
        });
    ui->labelChnName->setText(QString::fromStdString(record.strCamera));
    ui->labelPlateNum->setText(QString::fromStdString(record.strPlate));
    ui->labelPassingTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    ui->labelPlateColor->setText(VehicleForm::GetPlateColorText(record.nPlateColor));
    ui->labelPlateType->setText(VehicleForm::GetPlateTypeText(record.nPlateType));
    ui->labelVehicleType->setText(VehicleForm::GetVehicleTypeText(record.nVehicleType));
    ui->labelVehicleColor->setText(VehicleForm::GetVehicleColorText(record.nVehicleColor));
    ui->labelCause->setText(VehicleForm::GetCauseText(record.nCause));
    ui->labelSpeed->setText(VehicleForm::GetSpeedText(record.uSpeed, record.nSpeedUnit));
}
