// The vehicle text tables: every code of each table, codes without a text of their own,
// codes outside the tables and the speed format.
#include <QtTest>

#include "svc_vehicle.h"
#include "test_main.h"
#include "vehicle_form.h"

namespace tst_vehicle_texts {

namespace {

// Compares the static text functions of VehicleForm with expected texts written out by hand. Each
// row of texts_data holds a table number from this enum, a code and a text; texts() passes the
// first two to Text, which picks the matching function, so one test body serves six tables. The
// numbers travel as int because that is the type of the data column. speed() checks number and
// unit joined together, and recordKinds() checks the record structure without any text table.
enum Table { PlateColor, VehicleColor, PlateType, VehicleType, Cause, SpeedUnit };

QString Text(int table, int code)
{
    switch (table) {
    case PlateColor: return VehicleForm::GetPlateColorText(code);
    case VehicleColor: return VehicleForm::GetVehicleColorText(code);
    case PlateType: return VehicleForm::GetPlateTypeText(code);
    case VehicleType: return VehicleForm::GetVehicleTypeText(code);
    case Cause: return VehicleForm::GetCauseText(code);
    // SpeedUnit has no case of its own and lands here, as would a number outside the enum. A new
    // table therefore needs its own case, or its codes would be looked up as units.
    default: return VehicleForm::GetSpeedUnitText(code);
    }
}

}  // namespace

class TstVehicleTexts : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void speed_data();
    void speed();
    void recordKinds();
};

// Qt Test pairs this with texts() by the _data suffix and runs texts() once per row. The column
// names and types must match the QFETCH lines there.
void TstVehicleTexts::texts_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // The position is the code, so code 4 expects "Blue". Plate and vehicle colours share the
    // list, and the table number in the row name keeps their rows apart: "colour 0/4" and "colour
    // 1/4".
    const char* const colours[] = {"Black", "White", "Gray", "Red", "Blue", "Yellow", "Orange",
                                   "Brown", "Green", "Purple", "Cyan", "Pink", "Transparent"};
    for (int table : {int(PlateColor), int(VehicleColor)}) {
        for (int code = 0; code < 13; ++code)
            QTest::addRow("colour %d/%d", table, code) << table << code << QString::fromLatin1(colours[code]);
        // -1 and 13 lie directly outside the 13 known colours, where an error in a range check
        // would show first.
        for (int code : {-1, 13, 98, 99, 100})
            QTest::addRow("colour %d/%d other", table, code) << table << code << QStringLiteral("Other");
    }

    // Only codes with a text of their own are listed. The loop below asks for each code with
    // "Other" as the default, so code 3 expects "Consulate Vehicle" and code 4, which is absent,
    // expects "Other".
    const QMap<int, QString> plateTypes = {
        {0, "Large Vehicle"}, {1, "Small Vehicle"}, {2, "Embassy Vehicle"}, {3, "Consulate Vehicle"},
        {6, "Common Motorcycle"}, {7, "Light Motorcycle"}, {8, "Embassy Motorcycle"},
        {9, "Consulate Motorcycle"}, {12, "Low Speed Vehicle"}, {13, "Tractor"}, {14, "Trailer"},
        {15, "Coach Vehicle"}, {16, "Coach Motorcycle"}, {17, "Temporary Entry Vehicle"},
        {18, "Temporary Entry Motorcycle"}, {19, "Temporary Vehicle"}, {20, "Police Vehicle"},
        {21, "Police Motorcycle"}, {23, "Border Crossing Vehicle (Hong Kong)"},
        {24, "Border Crossing Vehicle (Macau)"}, {25, "Armed Police"}, {26, "Military"}};
    // Every code up to 27 (4, 5, 10, 11 and 22 have no text of their own), then outside.
    for (int code = -1; code <= 27; ++code)
        QTest::addRow("plate type %d", code) << int(PlateType) << code << plateTypes.value(code, QStringLiteral("Other"));
    QTest::addRow("plate type 99") << int(PlateType) << 99 << QStringLiteral("Other");

    QTest::addRow("vehicle type 0") << int(VehicleType) << 0 << QStringLiteral("Tricycle");
    QTest::addRow("vehicle type 1") << int(VehicleType) << 1 << QStringLiteral("Bus");
    for (int code : {-1, 2, 999})
        QTest::addRow("vehicle type %d", code) << int(VehicleType) << code << QStringLiteral("Other");

    const char* const causes[] = {"Robbed Vehicle", "Stolen Vehicle", "Suspect Vehicle",
                                  "Traffic Violation", "Emergency Control", "ALL"};
    for (int code = 0; code < 6; ++code)
        QTest::addRow("cause %d", code) << int(Cause) << code << QString::fromLatin1(causes[code]);
    // Unlike colours and types, an unknown cause gives no text instead of "Other". QString
    // compares null and empty as equal, so either result passes.
    for (int code : {-1, 6, 99})
        QTest::addRow("cause %d empty", code) << int(Cause) << code << QString();

    QTest::addRow("unit 0") << int(SpeedUnit) << 0 << QStringLiteral("km/h");
    QTest::addRow("unit 1") << int(SpeedUnit) << 1 << QStringLiteral("mph");
    for (int code : {-1, 2})
        QTest::addRow("unit %d empty", code) << int(SpeedUnit) << code << QString();
}

void TstVehicleTexts::texts()
{
    QFETCH(int, table);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(Text(table, code), text);
}

void TstVehicleTexts::speed_data()
{
    QTest::addColumn<uint>("speed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    // The u suffix matters: the column is declared as uint, and Qt Test requires the streamed
    // value to have exactly that type.
    QTest::newRow("km/h") << 60u << 0 << QStringLiteral("60km/h");
    QTest::newRow("mph") << 37u << 1 << QStringLiteral("37mph");
    // Unit 2 has an empty text, so only the number remains.
    QTest::newRow("unknown unit") << 60u << 2 << QStringLiteral("60");
    QTest::newRow("negative unit") << 0u << -1 << QStringLiteral("0");
    // The value fits 32 bits only when unsigned; formatted as a signed int it would read
    // -1294967296.
    QTest::newRow("above 2^31") << 3000000000u << 0 << QStringLiteral("3000000000km/h");
}

void TstVehicleTexts::speed()
{
    QFETCH(uint, speed);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QCOMPARE(VehicleForm::GetSpeedText(speed, unit), text);
}

// Kind flags 3 make both a passing and an alarm record; the channel keeps the whole id.
void TstVehicleTexts::recordKinds()
{
    CVehicleRecordLogInfo rec;
    rec.nKind = 3;
    // The kinds are tested as bits, not for equality, since one record can carry both.
    QVERIFY(rec.nKind & kVehicleKindPassing);
    QVERIFY(rec.nKind & kVehicleKindAlarm);
    rec.uChannel = MakeChnId(7, 3);
    QCOMPARE(ChnNumber(rec.uChannel), 3);
    // A new record starts with a null picture, which tells "no picture" apart from stored bytes.
    QVERIFY(rec.baPlatePic.isNull());
}

HALVERN_TEST_GUILESS_MAIN(TstVehicleTexts)
#include "tst_vehicle_texts.moc"
} // namespace tst_vehicle_texts
