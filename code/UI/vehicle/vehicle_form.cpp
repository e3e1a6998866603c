/*
 * Hosts the four vehicle tabs, which are created once with the page and handed to the tab widget
 * anew at each InitPage(). The user's rights decide which of them are added; a tab without its
 * right is hidden but stays alive, so the pointers remain valid as long as the page. Closing the
 * page stops the realtime tab alone. The static functions turn the codes of a record into
 * translated texts and need no page object.
 */
#include "vehicle_form.h"

#include "svc_manager.h"
#include "ui_vehicle_form.h"
#include "vehicle_config_form.h"
#include "vehicle_live_form.h"
#include "vehicle_record_alarm.h"
#include "vehicle_record_passing.h"

namespace {
const int kRightLive = 24;
const int kRightPassing = 25;
const int kRightTasks = 26;
const int kRightAlarms = 27;
}

VehicleForm::VehicleForm(QWidget* parent) : PageForm(parent), ui(new Ui::VehicleForm)
{
    ui->setupUi(this);
    m_liveForm = new VehicleLiveForm(ui->tabWidget);
    m_passingForm = new VehicleRecordPassing(ui->tabWidget);
    m_configForm = new VehicleConfigForm(ui->tabWidget);
    m_alarmForm = new VehicleRecordAlarm(ui->tabWidget);
}

VehicleForm::~VehicleForm()
{
    // A deleted tab leaves its Qt parent by itself, so the tab widget, destroyed later with the
    // page's children, does not delete it a second time.
    delete m_liveForm;
    delete m_passingForm;
    delete m_configForm;
    delete m_alarmForm;
    delete ui;
}

void VehicleForm::InitPage()
{
    // clear() removes the pages without deleting them, which is why the same four widgets can be
    // added again at the next login without doubling a tab.
    ui->tabWidget->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    // Every right first: a tab's initialisation may take a while.
    const bool live = svc->SessionQueryUserPermission(kRightLive) != 0;
    const bool passing = svc->SessionQueryUserPermission(kRightPassing) != 0;
    const bool tasks = svc->SessionQueryUserPermission(kRightTasks) != 0;
    const bool alarms = svc->SessionQueryUserPermission(kRightAlarms) != 0;
    if (live) {
        m_liveForm->show();
        m_liveForm->ResetData();
        ui->tabWidget->addTab(m_liveForm, tr("Realtime Monitoring"));
    } else {
        // The tab is a child of the tab widget even when it was not added. Unless it is hidden, it
        // would appear together with its parent, over the other tabs.
        m_liveForm->hide();
    }
    // Indexes depend on the rights: with only the passing and alarm rights, the passing records
    // are tab 0 and the alarms tab 1. Address a tab by its widget, not by a fixed index.
    if (passing) {
        m_passingForm->show();
        m_passingForm->ResetData();
        ui->tabWidget->addTab(m_passingForm, tr("Pass-Thru Records"));
    } else {
        m_passingForm->hide();
    }
    if (tasks) {
        m_configForm->show();
        m_configForm->InitForm();
        ui->tabWidget->addTab(m_configForm, tr("Vehicle Monitoring"));
    } else {
        m_configForm->hide();
    }
    if (alarms) {
        m_alarmForm->show();
        m_alarmForm->ResetData();
        ui->tabWidget->addTab(m_alarmForm, tr("Alarm Records"));
    } else {
        m_alarmForm->hide();
    }
    // Without any right the tab widget is empty and this call changes nothing.
    ui->tabWidget->setCurrentIndex(0);
}

void VehicleForm::OnPageClose()
{
    // Called whether or not the realtime tab was added, as m_liveForm exists in both cases.
    m_liveForm->StopMonitor();
}

QString VehicleForm::GetPlateColorText(int code)
{
    switch (code) {
    case 0: return tr("Black");
    case 1: return tr("White");
    case 2: return tr("Gray");
    case 3: return tr("Red");
    case 4: return tr("Blue");
    case 5: return tr("Yellow");
    case 6: return tr("Orange");
    case 7: return tr("Brown");
    case 8: return tr("Green");
    case 9: return tr("Purple");
    case 10: return tr("Cyan");
    case 11: return tr("Pink");
    case 12: return tr("Transparent");
    default: return tr("Other");
    }
}

QString VehicleForm::GetVehicleColorText(int code)
{
    // Vehicles and plates share one colour table, so a change there alters both texts.
    return GetPlateColorText(code);
}

QString VehicleForm::GetPlateTypeText(int code)
{
    // The codes have gaps: 4, 5, 10, 11 and 22 fall through to "Other" like those above 26.
    switch (code) {
    case 0: return tr("Large Vehicle");
    case 1: return tr("Small Vehicle");
    case 2: return tr("Embassy Vehicle");
    case 3: return tr("Consulate Vehicle");
    case 6: return tr("Common Motorcycle");
    case 7: return tr("Light Motorcycle");
    case 8: return tr("Embassy Motorcycle");
    case 9: return tr("Consulate Motorcycle");
    case 12: return tr("Low Speed Vehicle");
    case 13: return tr("Tractor");
    case 14: return tr("Trailer");
    case 15: return tr("Coach Vehicle");
    case 16: return tr("Coach Motorcycle");
    case 17: return tr("Temporary Entry Vehicle");
    case 18: return tr("Temporary Entry Motorcycle");
    case 19: return tr("Temporary Vehicle");
    case 20: return tr("Police Vehicle");
    case 21: return tr("Police Motorcycle");
    case 23: return tr("Border Crossing Vehicle (Hong Kong)");
    case 24: return tr("Border Crossing Vehicle (Macau)");
    case 25: return tr("Armed Police");
    case 26: return tr("Military");
    default: return tr("Other");
    }
}

QString VehicleForm::GetVehicleTypeText(int code)
{
    switch (code) {
    case 0: return tr("Tricycle");
    case 1: return tr("Bus");
    default: return tr("Other");
    }
}

QString VehicleForm::GetCauseText(int code)
{
    switch (code) {
    case 0: return tr("Robbed Vehicle");
    case 1: return tr("Stolen Vehicle");
    case 2: return tr("Suspect Vehicle");
    case 3: return tr("Traffic Violation");
    case 4: return tr("Emergency Control");
    case 5: return tr("ALL");
    default: return QString();
    }
}

QString VehicleForm::GetSpeedUnitText(int code)
{
    switch (code) {
    case 0: return tr("km/h");
    case 1: return tr("mph");
    default: return QString();
    }
}

QString VehicleForm::GetSpeedText(unsigned int speed, int unit)
{
    return QStringLiteral("%1%2").arg(speed).arg(GetSpeedUnitText(unit));
}
