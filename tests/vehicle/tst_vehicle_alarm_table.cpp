// The live vehicle alarm table: the model over the tab's list, the plate picture painted
// by the delegate on a rendered table, and the row reports of the view.
#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "vehicle_alarm_record_delegate.h"
#include "vehicle_alarm_record_ex.h"
#include "vehicle_alarm_record_model.h"

namespace tst_vehicle_alarm_table {

namespace {

// Builds a fresh view, model and delegate for each test over one list, m_records, which the tests
// fill directly. The model holds a pointer to that list, so every change to it is followed by
// RefreshModel before the model or the view is asked again. Pictures come later than their rows:
// the painting test grabs the viewport before and after SettlePictures and compares pixels with
// the flat colours below. The report test counts rowSelectChanged signals after clicks and a key
// press.
const QColor kPlateColour(200, 30, 30);
const QColor kSubstituteBack(0x2b, 0x33, 0x40);

// One flat colour in a lossless format: scaling cannot change the inside of the picture, so single
// pixels tell where it was painted.
QByteArray Png(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kPlateColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The codes are those modelValues expects back as text: plate colour 4 as Blue, plate type 22 as
// Other, vehicle type 1 as Bus, vehicle colour 2 as Gray, cause 3 as Traffic Violation and speed
// unit 1 as mph.
CVehicleRecordLogInfo Record(int id, const QByteArray& plate)
{
    CVehicleRecordLogInfo rec;
    rec.nKind = 2;
    rec.nRecordId = id;
    rec.nTime = 1700000000;
    rec.strCamera = "Lane 1";
    // Split into two literals because a hex escape takes every hex digit after it: joined, \xac
    // would swallow A12345 as well.
    rec.strPlate = "\xe4\xba\xac" "A12345";   // a province character first
    rec.nPlateColor = 4;
    rec.nPlateType = 22;
    rec.nVehicleType = 1;
    rec.nVehicleColor = 2;
    rec.nCause = 3;
    rec.uSpeed = 45;
    rec.nSpeedUnit = 1;
    rec.baPlatePic = plate;
    return rec;
}

bool Near(QRgb a, const QColor& b)
{
    // A channel may be off by 7 at most: 207 still matches 200, 208 does not.
    return qAbs(qRed(a) - b.red()) < 8 && qAbs(qGreen(a) - b.green()) < 8 && qAbs(qBlue(a) - b.blue()) < 8;
}

}  // namespace

class TstVehicleAlarmTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void modelValues();
    void plateCellPainting();
    void rowReports();

private:
    QList<CVehicleRecordLogInfo> m_records;
    VehicleAlarmRecordEX* m_view = nullptr;
    VehicleAlarmRecordModel* m_model = nullptr;
};

void TstVehicleAlarmTable::init()
{
    // One test object serves all test functions, so records of the previous one would still be
    // here.
    m_records.clear();
    m_view = new VehicleAlarmRecordEX;
    m_model = new VehicleAlarmRecordModel(m_view, &m_records);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new VehicleAlarmRecordDelegate(m_view));
    // Fixed widths make the picture's place in a cell computable; ten columns of 150 take 1500
    // pixels and fit into the 1600 of the view.
    for (int c = 0; c < VehicleAlarmRecordModel::kColumns; ++c)
        m_view->setColumnWidth(c, 150);
    m_view->resize(1600, 300);
}

void TstVehicleAlarmTable::cleanup()
{
    delete m_view;
    delete m_model;
}

void TstVehicleAlarmTable::modelValues()
{
    // Stays attached to the end of the test, so a refresh that breaks the model's row signals
    // fails here too.
    QAbstractItemModelTester tester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 10);
    const QStringList headers{"Plate Image", "Plate No.", "Plate Color", "Plate Type", "Vehicle Type",
                              "Vehicle Color", "Camera Name", "Snapshot Time", "Cause", "Speed"};
    for (int c = 0; c < 10; ++c)
        QCOMPARE(m_model->headerData(c, Qt::Horizontal).toString(), headers[c]);

    const QByteArray plate = Png(40, 10);
    m_records << Record(7, plate) << Record(-5, QByteArray());
    m_records[1].nSpeedUnit = 7;
    m_model->RefreshModel();
    QCOMPARE(m_model->rowCount(), 2);
    const QVariantList row0{plate, QString::fromUtf8("\xe4\xba\xac" "A12345"), "Blue", "Other", "Bus", "Gray",
                            "Lane 1", QString::fromStdString(CCommonUtil::GetLocalTimeString(1700000000)),
                            "Traffic Violation", "45mph"};
    for (int c = 0; c < 10; ++c) {
        QCOMPARE(m_model->index(0, c).data(), row0[c]);
        // 132 is Qt::AlignCenter: 4 for the horizontal centre plus 128 for the vertical one.
        QCOMPARE(m_model->index(0, c).data(Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(m_model->index(0, c).data(Qt::UserRole), QVariant(7u));
    }
    QCOMPARE(m_model->index(1, 9).data().toString(), QStringLiteral("45"));  // unit outside its table
    // Null and not just empty: a record without a picture gives no bytes of its own.
    QVERIFY(m_model->index(1, 0).data().toByteArray().isNull());
    // The id is given unsigned, as the tab looks records up by it.
    QCOMPARE(m_model->index(1, 0).data(Qt::UserRole).toUInt(), 0xFFFFFFFBu);
    // The model reads the tab's list on every call.
    m_records.removeFirst();
    m_model->RefreshModel();
    QCOMPARE(m_model->rowCount(), 1);
    QVERIFY(!m_model->index(1, 0).isValid());
    // A sibling in row 5 of a one-row model is an invalid index, and data() must answer it with an
    // invalid variant.
    QVERIFY(!m_model->data(m_model->index(0, 0).sibling(5, 0)).isValid());
}

void TstVehicleAlarmTable::plateCellPainting()
{
    // 200 x 40 -> 100 x 20; no picture and bytes that do not decode -> 74 x 28 -> 100 x 37.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    m_records << Record(1, Png(200, 40)) << Record(2, QByteArray()) << Record(3, QByteArray("not a picture"));
    m_model->RefreshModel();
    // Decoded on a worker: no cell shows its picture before the loop turns.
    const QImage before = m_view->viewport()->grab().toImage();
    for (int row : {0, 1, 2}) {
        const QRect cell = m_view->visualRect(m_model->index(row, 0));
        QVERIFY(!Near(before.pixel(cell.center()), row == 0 ? kPlateColour : kSubstituteBack));
    }
    SettlePictures();
    const QImage shot = m_view->viewport()->grab().toImage();

    const QRect cell0 = m_view->visualRect(m_model->index(0, 0));
    QCOMPARE(cell0.width(), 150);
    // In a cell 150 wide right() - left() is 149, so the picture starts (149 - 99) / 2 = 25 pixels
    // in and ends at 124.
    const int left = cell0.left() + (cell0.right() - cell0.left() - 99) / 2;
    // In a row of 30 the 20-pixel picture starts at (29 - 20 + 1) / 2 = 5 and ends at 24.
    const int top = cell0.top() + (cell0.bottom() - 20 - cell0.top() + 1) / 2;
    QVERIFY(Near(shot.pixel(left, top), kPlateColour));
    QVERIFY(Near(shot.pixel(left + 99, top + 19), kPlateColour));
    // The corners inside and the pixels one step outside together fix both the place and the size
    // of the picture.
    QVERIFY(!Near(shot.pixel(left - 1, top + 10), kPlateColour));
    QVERIFY(!Near(shot.pixel(left + 100, top + 10), kPlateColour));
    QVERIFY(!Near(shot.pixel(left + 50, top - 1), kPlateColour));
    QVERIFY(!Near(shot.pixel(left + 50, top + 20), kPlateColour));
    // No picture bytes drawn as text beside the picture: the cell's margins stay plain.
    const QRgb margin = shot.pixel(cell0.left() + 5, cell0.center().y());
    for (int x = cell0.left() + 2; x < left - 1; ++x)
        QCOMPARE(shot.pixel(x, cell0.center().y()), margin);

    for (int row : {1, 2}) {
        const QRect cell = m_view->visualRect(m_model->index(row, 0));
        // With 37 pixels in a row of 30 this is (29 - 37 + 1) / 2 = -3, since integer division
        // cuts toward zero: the substitute starts three pixels above its row.
        const int subTop = cell.top() + (cell.bottom() - 37 - cell.top() + 1) / 2;
        QVERIFY2(Near(shot.pixel(left, cell.center().y()), kSubstituteBack), qPrintable(QString::number(row)));
        QVERIFY(Near(shot.pixel(left + 99, cell.center().y()), kSubstituteBack));
        QVERIFY(!Near(shot.pixel(left - 1, cell.center().y()), kSubstituteBack));
        QVERIFY(subTop < cell.top());  // taller than the 30-pixel row, centred over it
    }
    // Both substitutes are the same picture.
    const QRect c1 = m_view->visualRect(m_model->index(1, 0));
    const QRect c2 = m_view->visualRect(m_model->index(2, 0));
    // Centred like this, a substitute reaches three pixels above its row and four below, so the
    // outer four lines are left out: a neighbour's picture may show there.
    QCOMPARE(shot.copy(c1.adjusted(0, 4, 0, -4)), shot.copy(c2.adjusted(0, 4, 0, -4)));
}

void TstVehicleAlarmTable::rowReports()
{
    QSignalSpy rows(m_view, &VehicleAlarmRecordEX::rowSelectChanged);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // An empty table: a click in the empty area reports nothing.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(rows.count(), 0);

    m_records << Record(1, QByteArray()) << Record(2, QByteArray()) << Record(3, QByteArray());
    m_model->RefreshModel();
    const QRect cell = m_view->visualRect(m_model->index(0, 3));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.last().at(0).toInt(), 0);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(rows.count(), 2);
    // Moving by keyboard must be reported just as a click is, with the new row as argument.
    QCOMPARE(rows.last().at(0).toInt(), 1);
    QCOMPARE(m_view->selectionModel()->selectedRows().size(), 1);
    // One row at a time, even with Ctrl held.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      m_view->visualRect(m_model->index(2, 3)).center());
    QCOMPARE(m_view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(rows.last().at(0).toInt(), 2);
}

HALVERN_TEST_MAIN(TstVehicleAlarmTable)
#include "tst_vehicle_alarm_table.moc"
} // namespace tst_vehicle_alarm_table
