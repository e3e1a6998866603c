#pragma once
// "Alarm Records": the vehicle alarm records (right 27), with the cause filter, searched by the filters, shown one page at a time with the
// clicked record in the detail panel, and exported to CSV with the plate pictures.
//   auto* page = new VehicleRecordAlarm(tabs);
//   page->ResetData();   // at every page initialisation

#include "export_vehicle_record_thread.h"
#include "vehicle_record_page.h"

namespace Ui {
class VehicleRecordAlarm;
}

class VehicleRecordAlarm : public VehicleRecordPage
{
    Q_OBJECT
public:
    explicit VehicleRecordAlarm(QWidget* parent = nullptr);
    ~VehicleRecordAlarm() override;

    Ui::VehicleRecordAlarm* Form() const { return ui; }

protected:
    QString Text(PageText which) const override;
    void ShowInPanel(CVehicleRecordLogInfo& record) override;
    void ClearPanel() override;
    TaskThread* NewExportThread(const QString& path, int count) const override;
    bool IsOwnExport(TaskThread* thread) const override;

private:
    Ui::VehicleRecordAlarm* ui;
};

// The export of the alarm record search.
class ExportAlarmRecordThread : public ExportVehicleRecordThread
{
    Q_OBJECT
public:
    ExportAlarmRecordThread(const QString& path, int count);

    // The nine column titles of the CSV file.
    static QStringList Headers();
};
