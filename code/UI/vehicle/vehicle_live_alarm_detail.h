#pragma once
// "Details" of one vehicle alarm: scene snapshot, plate picture, the task's vehicle photo
// and the plate and vehicle attributes with the cause. The owner keeps the table and
// answers show_pre()/show_next() by filling the open dialog again.
//   svc->VehicleGetRecordPicSingle(copy);
//   detail->SetAlarmInfo(copy);
//   detail->exec();

#include "dialog_ex.h"
#include "svc_vehicle.h"

namespace Ui {
class VehicleLiveAlarmDetail;
}

class VehicleLiveAlarmDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleLiveAlarmDetail(QWidget* parent);
    ~VehicleLiveAlarmDetail() override;

    // Fetches the vehicle photo (GUI thread, blocking) into record, whose plate picture and
    // scene snapshot the caller has fetched, then shows pictures and values; neither shows
    // nor raises the dialog.
    void SetAlarmInfo(CVehicleRecordLogInfo& record);

signals:
    void show_pre();
    void show_next();

private slots:
    void on_btnCancel_clicked();

private:
    Ui::VehicleLiveAlarmDetail* ui = nullptr;
};
