#pragma once
// "Pass-Thru Records": the vehicle passing records (right 25), searched by the filters, shown one page at a time with the
// clicked record in the detail panel, and exported to CSV with the plate pictures.
//   auto* page = new VehicleRecordPassing(tabs);
//   page->ResetData();   // at every page initialisation

#include "export_vehicle_record_thread.h"
#include "vehicle_record_page.h"

namespace Ui {
class VehicleRecordPassing;
}

class VehicleRecordPassing : public VehicleRecordPage
{
    Q_OBJECT
public:
    explicit VehicleRecordPassing(QWidget* parent = nullptr);
    ~VehicleRecordPassing() override;

    Ui::VehicleRecordPassing* Form() const { return ui; }

protected:
    QString Text(PageText which) const override;
    void ShowInPanel(CVehicleRecordLogInfo& record) override;
    void ClearPanel() override;
    TaskThread* NewExportThread(const QString& path, int count) const override;
    bool IsOwnExport(TaskThread* thread) const override;

private:
    Ui::VehicleRecordPassing* ui;
};

// The export of the passing record search.
class ExportPassingRecordThread : public ExportVehicleRecordThread
{
    Q_OBJECT
public:
    ExportPassingRecordThread(const QString& path, int count);

    // The nine column titles of the CSV file.
    static QStringList Headers();
};
