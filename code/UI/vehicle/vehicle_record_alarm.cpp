/*
 * Turns the shared record page into the alarm page by supplying the record type, the texts, the
 * detail panel and the export thread. Searching, paging and the table stay in VehicleRecordPage,
 * which calls the overrides here.
 */
#include "vehicle_record_alarm.h"

#include "svc_vehicle.h"
#include "ui_vehicle_record_alarm.h"

VehicleRecordAlarm::VehicleRecordAlarm(QWidget* parent)
    : VehicleRecordPage(parent, VEHICLE_RECORD_ALARM), ui(new Ui::VehicleRecordAlarm)
{
    ui->setupUi(this);
    // Must follow setupUi, since it looks the widgets up by name, and must run in this
    // constructor, since it calls the virtual Text().
    SetUpPage();
}

VehicleRecordAlarm::~VehicleRecordAlarm()
{
    delete ui;
}

QString VehicleRecordAlarm::Text(PageText which) const
{
    switch (which) {
    case TextAll: return tr("All");
    case TextTotalNone: return tr("Total 0");
    // Filled with first row, last row and total, so page 2 of 45 records at 20 per page reads "21
    // - 40 Total 45".
    case TextTotalRange: return tr("%1 - %2 Total %3");
    case TextStartBeforeEnd: return tr("The start time should be earlier than the end time.");
    case TextExportCaption: return tr("Export Alarm Records");
    case TextExportName: return tr("Alarm Records");
    case TextExportFilter: return tr("Alarm Records(*.csv)");
    case TextExportFinished: return tr("Export finished.");
    case TextOpenFailed: return tr("Failed to open file.");
    }
    return QString();
}

void VehicleRecordAlarm::ShowInPanel(CVehicleRecordLogInfo& record)
{
    ui->oDetailForm->ShowRecord(record);
}

void VehicleRecordAlarm::ClearPanel()
{
    ui->oDetailForm->ClearRecord();
}

TaskThread* VehicleRecordAlarm::NewExportThread(const QString& path, int count) const
{
    return new ExportAlarmRecordThread(path, count);
}

bool VehicleRecordAlarm::IsOwnExport(TaskThread* thread) const
{
    // The page casts the thread statically once this returns true.
    return dynamic_cast<ExportAlarmRecordThread*>(thread) != nullptr;
}

ExportAlarmRecordThread::ExportAlarmRecordThread(const QString& path, int count)
    : ExportVehicleRecordThread(path, count, VEHICLE_RECORD_ALARM, "code/UI/vehicle_recordalarm", Headers())
{
}

QStringList ExportAlarmRecordThread::Headers()
{
    return {tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
        tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Speed")};
}
