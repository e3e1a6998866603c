#pragma once
// The vehicle page: a tab widget holding the realtime, passing-record, monitoring-task and
// alarm-record tabs, each shown while the logged-in user holds its right (24 to 27). The
// main window does not create it; a page host does:
//   auto* page = new VehicleForm;
//   page->InitPage();      // after each login
//   page->OnPageClose();   // stops the realtime monitoring
// It also keeps the texts every vehicle view shows for the codes of a vehicle record:
//   VehicleForm::GetPlateTypeText(rec.nPlateType);              // "Small Vehicle"
//   VehicleForm::GetSpeedText(rec.uSpeed, rec.nSpeedUnit);      // "60km/h"

#include <QString>

#include "page_form.h"

class VehicleConfigForm;
class VehicleLiveForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

namespace Ui {
class VehicleForm;
}

class VehicleForm : public PageForm
{
    Q_OBJECT
public:
    explicit VehicleForm(QWidget* parent = nullptr);
    ~VehicleForm() override;

    // Rebuilds the tabs from the user's rights and resets each tab shown.
    void InitPage() override;
    void OnPageClose() override;

    Ui::VehicleForm* Form() const { return ui; }
    VehicleLiveForm* LiveForm() const { return m_liveForm; }
    VehicleRecordPassing* PassingForm() const { return m_passingForm; }
    VehicleConfigForm* ConfigForm() const { return m_configForm; }
    VehicleRecordAlarm* AlarmForm() const { return m_alarmForm; }

    // Colour names; "Other" for a code outside the table.
    static QString GetPlateColorText(int code);
    static QString GetVehicleColorText(int code);
    // "Other" for a code outside the table.
    static QString GetPlateTypeText(int code);
    static QString GetVehicleTypeText(int code);
    // An empty text for a code outside the table.
    static QString GetCauseText(int code);
    static QString GetSpeedUnitText(int code);
    // The speed followed by its unit without a space; the bare number for an unknown unit.
    static QString GetSpeedText(unsigned int speed, int unit);

private:
    Ui::VehicleForm* ui;
    VehicleLiveForm* m_liveForm = nullptr;
    VehicleRecordPassing* m_passingForm = nullptr;
    VehicleConfigForm* m_configForm = nullptr;
    VehicleRecordAlarm* m_alarmForm = nullptr;
};
