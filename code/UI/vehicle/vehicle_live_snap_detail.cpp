/*
 * Fills and drives a modal view of one passing. The constructor styles the widgets and forwards
 * clicks on the two step buttons as signals, while SetSnapInfo fetches the pictures and rewrites
 * the value labels. The dialog stores neither the record nor a position in a list, so stepping
 * works only if the receiver of the signals calls SetSnapInfo again with the neighbouring record.
 */
#include "vehicle_live_snap_detail.h"

#include "restyle.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_vehicle_live_snap_detail.h"
#include "vehicle_detail_picture.h"
#include "vehicle_form.h"

using namespace VehicleDetailPicture;

VehicleLiveSnapDetail::VehicleLiveSnapDetail(QWidget* parent) : DialogEx(parent), ui(new Ui::VehicleLiveSnapDetail)
{
    ui->setupUi(this);
    Restyle(ui->downframe, "PanelBackgroud2_4");
    Restyle(ui->btnPre, "btnStep");
    Restyle(ui->btnNext, "btnStep");
    Restyle(ui->frameDetails, "PanelFrame5");
    Restyle(ui->frameTitle, "PanelBackground8_1");
    // These are the captions, named with an underscore; the value labels such as labelPlateNum
    // have none and keep the form's style.
    for (QLabel* label : {ui->label_Info, ui->label_PassingTime, ui->label_ChnName, ui->label_PlateNum,
                          ui->label_PlateColor, ui->label_PlateType, ui->label_VehicleType, ui->label_VehicleColor,
                          ui->label_Speed, ui->label_Blank})
        Restyle(label, "OptionLabel");
    ui->label_largePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->label_littlePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Signal to signal: a click changes nothing in the dialog itself.
    connect(ui->btnPre, &QPushButton::clicked, this, &VehicleLiveSnapDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &VehicleLiveSnapDetail::show_next);
}

VehicleLiveSnapDetail::~VehicleLiveSnapDetail()
{
    delete ui;
}

void VehicleLiveSnapDetail::on_btnCancel_clicked()
{
    reject();
}

void VehicleLiveSnapDetail::SetSnapInfo(CVehicleRecordLogInfo& record)
{
    // A failed fetch leaves the arrays as they were; what does not decode is substituted.
    CServiceManager::GetInstance()->VehicleGetRecordPicSingle(record);
    // The two pictures have different substitutes, because an undecodable plate is shown as
    // unidentified and an undecodable scene as a load failure.
    ui->label_largePic->setPixmap(Framed(record.baScenePic, kSceneWidth, kLoadFailPic));
    ui->label_littlePic->setPixmap(Framed(record.baPlatePic, kPlateWidth, kUnidentifiedPic));
    ui->labelChnName->setText(QString::fromStdString(record.strCamera));
    ui->labelPlateNum->setText(QString::fromStdString(record.strPlate));
    ui->labelPassingTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    ui->labelPlateColor->setText(VehicleForm::GetPlateColorText(record.nPlateColor));
    ui->labelPlateType->setText(VehicleForm::GetPlateTypeText(record.nPlateType));
    ui->labelVehicleType->setText(VehicleForm::GetVehicleTypeText(record.nVehicleType));
    ui->labelVehicleColor->setText(VehicleForm::GetVehicleColorText(record.nVehicleColor));
    ui->labelSpeed->setText(VehicleForm::GetSpeedText(record.uSpeed, record.nSpeedUnit));
}
