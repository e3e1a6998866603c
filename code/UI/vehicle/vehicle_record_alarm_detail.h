#pragma once
// The alarm record page's detail panel: the record's snapshot, the vehicle photo of the
// monitoring task that raised the alarm, and the record's fields. The panel lives in the
// page's form; its picture viewer is a window of its own, modal to the page's window.
//   ui->oDetailForm->ShowRecord(record);   // fetches the pictures into the record

#include <QPixmap>
#include <QWidget>

class CVehicleRecordLogInfo;
class FacePicFullScreen;

namespace Ui {
class VehicleRecordAlarmDetail;
}

class VehicleRecordAlarmDetail : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleRecordAlarmDetail(QWidget* parent = nullptr);
    ~VehicleRecordAlarmDetail() override;

    // Fetches the snapshot and the vehicle photo into the record (GUI thread, blocking)
    // and shows it; keeps no reference to it.
    void ShowRecord(CVehicleRecordLogInfo& record);
    // Empties the pictures and the values; buttons and full-size pictures stay.
    void ClearRecord();

    Ui::VehicleRecordAlarmDetail* Form() const { return ui; }
    FacePicFullScreen* Viewer() const { return m_viewer; }
    const QPixmap& FullSnapshot() const { return m_snapshot; }
    const QPixmap& FullVehiclePhoto() const { return m_vehiclePhoto; }

public slots:
    void on_btnShowOrgSnap_clicked();
    void on_btnShowOrgVeh_clicked();

private:
    void ShowFullSize(const QPixmap& picture);

    Ui::VehicleRecordAlarmDetail* ui;
    FacePicFullScreen* m_viewer = nullptr;
    QPixmap m_snapshot;
    QPixmap m_vehiclePhoto;
};
