/*
 * Supplies the passing-record page with what the shared base leaves open: its texts, its detail
 * panel and its export thread. The constructor builds the form and then has the base set itself up
 * on it. A record handed to the page goes on to the detail form, and an export thread made here
 * can be told from other tasks by its class.
 */
#include "vehicle_record_passing.h"

#include "svc_vehicle.h"
#include "ui_vehicle_record_passing.h"

VehicleRecordPassing::VehicleRecordPassing(QWidget* parent)
    : VehicleRecordPage(parent, VEHICLE_RECORD_PASSING), ui(new Ui::VehicleRecordPassing)
{
    ui->setupUi(this);
    // Must follow setupUi, because it finds the widgets by their names in the form. It could not
    // run in the base constructor, where neither the form nor this class's overrides exist yet.
    SetUpPage();
}

VehicleRecordPassing::~VehicleRecordPassing()
{
    delete ui;
}

QString VehicleRecordPassing::Text(PageText which) const
{
    switch (which) {
    case TextAll: return tr("All");
    case TextTotalNone: return tr("Total 0");
    case TextTotalRange: return tr("%1 - %2 Total %3");
    case TextStartBeforeEnd: return tr("The start time should be earlier than the end time.");
    case TextExportCaption: return tr("Export Passing Records");
    case TextExportName: return tr("Passing Records");
    case TextExportFilter: return tr("Passing Records(*.csv)");
    case TextExportFinished: return tr("Export finished.");
    case TextOpenFailed: return tr("Failed to open file.");
    }
    // Reached only by a value outside the enum.
    return QString();
}

void VehicleRecordPassing::ShowInPanel(CVehicleRecordLogInfo& record)
{
    ui->oDetailForm->ShowRecord(record);
}

void VehicleRecordPassing::ClearPanel()
{
    ui->oDetailForm->ClearRecord();
}

TaskThread* VehicleRecordPassing::NewExportThread(const QString& path, int count) const
{
    return new ExportPassingRecordThread(path, count);
}

bool VehicleRecordPassing::IsOwnExport(TaskThread* thread) const
{
    // The cast gives null for a thread of another class and for a null pointer, so both answer
    // false.
    return dynamic_cast<ExportPassingRecordThread*>(thread) != nullptr;
}

// Headers() is static, so it can be called here before the base is constructed.
ExportPassingRecordThread::ExportPassingRecordThread(const QString& path, int count)
    : ExportVehicleRecordThread(path, count, VEHICLE_RECORD_PASSING, "code/UI/vehicle_recordpassing", Headers())
{
}

QStringList ExportPassingRecordThread::Headers()
{
    return {tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
        tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Speed")};
}
