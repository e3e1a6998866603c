#pragma once
// The vehicle page. For now only the texts every vehicle view shows for the codes of a
// vehicle record (translation context "VehicleForm"):
//   VehicleForm::GetPlateTypeText(rec.nPlateType);              // "Small Vehicle"
//   VehicleForm::GetSpeedText(rec.uSpeed, rec.nSpeedUnit);      // "60km/h"

#include <QCoreApplication>
#include <QString>

class VehicleForm
{
    Q_DECLARE_TR_FUNCTIONS(VehicleForm)
public:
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
};
