#pragma once
// The passing record page's detail panel: the record's snapshot and its fields. The
// panel lives in the page's form; its picture viewer is a window of its own.
//   ui->oDetailForm->ShowRecord(record);   // fetches the snapshot into the record

#include <QPixmap>
#include <QWidget>

class CVehicleRecordLogInfo;
class FacePicFullScreen;

namespace Ui {
class VehicleRecordPassingDetail;
}

class VehicleRecordPassingDetail : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleRecordPassingDetail(QWidget* parent = nullptr);
    ~VehicleRecordPassingDetail() override;

    // Fetches the snapshot into the record (GUI thread, blocking) and shows it.
    void ShowRecord(CVehicleRecordLogInfo& record);
    // Empties the picture and the values; the button and the full-size picture stay.
    void ClearRecord();

    Ui::VehicleRecordPassingDetail* Form() const { return ui; }
    FacePicFullScreen* Viewer() const { return m_viewer; }
    const QPixmap& FullSnapshot() const { return m_snapshot; }

public slots:
    void on_btnShowOrgPic_clicked();

private:
    Ui::VehicleRecordPassingDetail* ui;
    FacePicFullScreen* m_viewer = nullptr;
    QPixmap m_snapshot;
};
