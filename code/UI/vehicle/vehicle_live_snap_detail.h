#pragma once
// "Details" of one vehicle passing: scene snapshot, plate picture and the plate and vehicle
// attributes. The owner keeps the list and answers show_pre()/show_next() by filling the
// open dialog again; the fill fetches the pictures into the caller's record.
//   detail->SetSnapInfo(entry.record);
//   detail->exec();

#include "dialog_ex.h"
#include "svc_vehicle.h"

namespace Ui {
class VehicleLiveSnapDetail;
}

class VehicleLiveSnapDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleLiveSnapDetail(QWidget* parent);
    ~VehicleLiveSnapDetail() override;

    // Fetches the record's plate picture and scene snapshot (GUI thread, blocking) into
    // record, then shows pictures and values; neither shows nor raises the dialog.
    void SetSnapInfo(CVehicleRecordLogInfo& record);

signals:
    void show_pre();
    void show_next();

private slots:
    void on_btnCancel_clicked();

private:
    Ui::VehicleLiveSnapDetail* ui = nullptr;
};
