// The device status table: row equality, cells of every row kind and state, the
// painter's colours, grid line and icons, and presses on the expander area.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "dev_status_bean.h"
#include "dev_status_table_view.h"
#include "dev_status_view_delegate.h"
#include "encode_dev_status_model_ex.h"
#include "test_main.h"

namespace tst_dev_status_table {

namespace {

// Leaves nKind at its default of 1, which makes this a device row. Status 0 counts as online, so
// most cases pass 0.
CDevStatusBean Device(int type, int status, int recording = 0)
{
    CDevStatusBean row;
    row.devInfo.lId = 7;
    row.devInfo.strName = "Dev";
    row.devInfo.strCode = "D7";
    row.devInfo.strAddress = "10.0.0.7";
    row.devInfo.nType = type;
    row.devInfo.statusCode = status;
    row.nRecording = recording;
    return row;
}

// nKind 0 turns the row into a camera row, and nDevId 7 matches the id that Device() gives. State
// 1 is online; the cases below treat 0 and 2 as offline.
CDevStatusBean Camera(int state, int recording = 0)
{
    CDevStatusBean row;
    row.nKind = 0;
    row.nDevId = 7;
    row.cameraInfo.strName = "Cam";
    row.cameraInfo.strCode = "C99";
    row.cameraInfo.nState = state;
    row.nRecording = recording;
    return row;
}

// An online device of type 1 with disk totals but an empty disk list. The default sizes come out
// as whole gigabytes: 512000 / 1024 = 500 in total and 102400 / 1024 = 100 used.
CDevStatusBean Nvr(int state, int totalMB = 512000, int usedMB = 102400)
{
    CDevStatusBean row = Device(1, 0);
    row.diskInfo.nStatus = state;
    row.diskInfo.nTotalMB = totalMB;
    row.diskInfo.nUsedMB = usedMB;
    return row;
}

} // namespace

} // namespace tst_dev_status_table
// The macro specialises a Qt template and has to stand at global scope, so the namespace is closed
// before it and opened again after it. The data tables need it to carry whole rows in a QVariant.
Q_DECLARE_METATYPE(CDevStatusBean)
namespace tst_dev_status_table {

// The tests share no fixture; each builds its own rows, view and model. The model is given
// pointers to the view and the list, so it is declared after both and destroyed before them.
class TstDevStatusTable : public QObject
{
    Q_OBJECT

private slots:
    void beanCopyAndEquality();
    void cells_data();
    void cells();
    void painting_data();
    void painting();
    void presses_data();
    void presses();
};

void TstDevStatusTable::beanCopyAndEquality()
{
    const CDevStatusBean fresh;
    QCOMPARE(fresh.nKind, 1);
    QCOMPARE(fresh.nRecording, 0);
    QCOMPARE(fresh.nDevId, -1);
    QVERIFY(!fresh.bHasCamera && !fresh.bExpand);

    CDevStatusBean a = Nvr(2);
    // Equality ignores the disks, so a copy that lost them would still compare equal. That is why
    // the copied list and its state are checked one by one.
    a.diskInfo.lstDisk.push_back(CDiskInfo{1, 10, 5, 3});
    a.bHasCamera = true;
    const CDevStatusBean copy(a);
    QCOMPARE(copy.diskInfo.lstDisk.size(), size_t(1));
    QCOMPARE(copy.diskInfo.lstDisk.front().nState, 3);
    QVERIFY(copy.bHasCamera);
    QVERIFY(copy == a);

    CDevStatusBean flags = a;
    flags.nRecording = 1;
    flags.bExpand = true;
    flags.diskInfo.nStatus = -1;
    QVERIFY(flags == a); // flags and disks take no part
    CDevStatusBean other = a;
    other.devInfo.strName = "Other";
    QVERIFY(other != a);
    CDevStatusBean kind = a;
    kind.nKind = 0;
    QVERIFY(kind != a);
    CDevStatusBean camera = Camera(1);
    camera.cameraInfo.strCode = "C100";
    QVERIFY(camera != Camera(1));
    // Taking over the whole camera info brings the code back to C99 but sets the state to 0, so
    // the rows compared next differ in state alone.
    camera.cameraInfo = Camera(0).cameraInfo;
    QVERIFY(camera == Camera(1)); // name and state take no part
}

void TstDevStatusTable::cells_data()
{
    QTest::addColumn<CDevStatusBean>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("shown");

    // Both addresses are set here, and the second one is the one shown.
    CDevStatusBean second = Device(2, 0);
    second.devInfo.strAddress2 = "cam.example";
    QTest::newRow("camera type") << Camera(1) << 1 << QVariant(QStringLiteral("Camera"));
    // Several type numbers share a name: 1 and 36869 both read "NVR", 2 and 36868 both read "IPC".
    QTest::newRow("nvr type") << Device(1, 0) << 1 << QVariant(QStringLiteral("NVR"));
    QTest::newRow("nvr type b") << Device(36869, 0) << 1 << QVariant(QStringLiteral("NVR"));
    QTest::newRow("ipc type") << Device(2, 0) << 1 << QVariant(QStringLiteral("IPC"));
    QTest::newRow("ipc type b") << Device(36868, 0) << 1 << QVariant(QStringLiteral("IPC"));
    QTest::newRow("dome type") << Device(36865, 0) << 1 << QVariant(QStringLiteral("Dome Camera"));
    QTest::newRow("encoder type") << Device(36866, 0) << 1 << QVariant(QStringLiteral("Encoder"));
    QTest::newRow("cloud nvr type") << Device(36870, 0) << 1 << QVariant(QStringLiteral("Cloud NVR"));
    QTest::newRow("cloud camera type") << Device(36871, 0) << 1 << QVariant(QStringLiteral("Cloud Camera"));
    // Type 16 has no name of its own, so the model text is shown, or "Unknown" when the model is
    // empty.
    CDevStatusBean modelled = Device(16, 0);
    modelled.devInfo.strModel = "HX-900";
    QTest::newRow("other type, model") << modelled << 1 << QVariant(QStringLiteral("HX-900"));
    QTest::newRow("other type") << Device(16, 0) << 1 << QVariant(QStringLiteral("Unknown"));
    QTest::newRow("address") << Device(2, 0) << 2 << QVariant(QStringLiteral("10.0.0.7"));
    QTest::newRow("second address") << second << 2 << QVariant(QStringLiteral("cam.example"));
    QTest::newRow("camera address") << Camera(1) << 2 << QVariant(QString());
    // Column 3 holds a bool, not a text. Besides 0, the status codes 2014 and 5095 also count as
    // online, while 2005 does not.
    QTest::newRow("online 2014") << Device(2, 2014) << 3 << QVariant(true);
    QTest::newRow("online 5095") << Device(2, 5095) << 3 << QVariant(true);
    QTest::newRow("offline device") << Device(2, 2005) << 3 << QVariant(false);
    QTest::newRow("camera online") << Camera(1) << 3 << QVariant(true);
    QTest::newRow("camera state 2") << Camera(2) << 3 << QVariant(false);
    // Column 4 holds texts, even for "true" and "false". An NVR stays blank although its recording
    // flag is set, and an offline row reads "NA" whatever the flag says.
    QTest::newRow("nvr recording") << Device(1, 0, 1) << 4 << QVariant(QString());
    QTest::newRow("ipc recording") << Device(2, 0, 1) << 4 << QVariant(QStringLiteral("true"));
    QTest::newRow("ipc not recording") << Device(2, 0) << 4 << QVariant(QStringLiteral("false"));
    QTest::newRow("ipc offline") << Device(2, 2005, 1) << 4 << QVariant(QStringLiteral("NA"));
    QTest::newRow("camera recording") << Camera(1, 1) << 4 << QVariant(QStringLiteral("true"));
    QTest::newRow("camera offline") << Camera(0, 1) << 4 << QVariant(QStringLiteral("NA"));
    QTest::newRow("no disk") << Nvr(0) << 5 << QVariant(QStringLiteral("No disk"));
    // The first figure is free space, not used space: (512000 - 102400) / 1024 = 400, out of
    // 512000 / 1024 = 500.
    QTest::newRow("abnormal") << Nvr(1) << 5 << QVariant(QStringLiteral("Abnormal(400GB/500GB)"));
    QTest::newRow("normal") << Nvr(2) << 5 << QVariant(QStringLiteral("Normal(400GB/500GB)"));
    // Sizes are rounded to whole gigabytes: 1536 / 1024 = 1.5 becomes 2, and with nothing used the
    // free figure is the same.
    QTest::newRow("rounded") << Nvr(2, 1536, 0) << 5 << QVariant(QStringLiteral("Normal(2GB/2GB)"));
    QTest::newRow("failed") << Nvr(-1) << 5 << QVariant(QStringLiteral("--"));
    QTest::newRow("other state") << Nvr(3) << 5 << QVariant(QString());
    // Rows without disks of their own give no value at all here, unlike the empty text of an
    // unlisted disk state.
    QTest::newRow("ipc disk") << Device(2, 0) << 5 << QVariant();
    QTest::newRow("camera disk") << Camera(1) << 5 << QVariant();
    // The model has six columns, 0 to 5, so 6 is the first one past the end.
    QTest::newRow("beyond") << Device(2, 0) << 6 << QVariant();
}

void TstDevStatusTable::cells()
{
    QFETCH(CDevStatusBean, row);
    QFETCH(int, column);
    QFETCH(QVariant, shown);
    QList<CDevStatusBean> rows{row};
    DevStatusTableView view;
    EncodeDevStatusModelEx model(&view, &rows);
    // Attached before the view and the refresh, so it also watches the signals they cause and
    // reports broken model rules as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    model.RefreshModel();
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.index(0, column).data(), shown);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Disk Status(Free/Total)"));
}

void TstDevStatusTable::painting_data()
{
    QTest::addColumn<CDevStatusBean>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("foreground"); // rgb
    // 0 means no expander, 1 folded and 2 open.
    QTest::addColumn<int>("expander");

    CDevStatusBean folded = Device(1, 0);
    folded.bHasCamera = true;
    CDevStatusBean open = folded;
    open.bExpand = true;
    // The icon is named for the opposite of the row's state: a folded row draws tree_unfold.png,
    // an open one tree_fold.png.
    QTest::newRow("folded") << folded << 0 << ":/pic/tree/tree_unfold.png" << 0xffffff << 1;
    QTest::newRow("open") << open << 0 << ":/pic/tree/tree_fold.png" << 0xffffff << 2;
    QTest::newRow("no cameras") << Device(1, 0) << 0 << QString() << 0xffffff << 0;
    QTest::newRow("camera row") << Camera(1) << 0 << QString() << 0xffffff << 0;
    QTest::newRow("online") << Device(2, 0) << 3 << ":/pic/status/online.png" << 0xffffff << 0;
    QTest::newRow("offline") << Device(2, 2005) << 3 << ":/pic/status/offline.png" << 0x939fb1 << 0;
    QTest::newRow("recording") << Device(2, 0, 1) << 4 << ":/pic/status/recording.png" << 0xffffff << 0;
    QTest::newRow("not recording") << Camera(1) << 4 << ":/pic/status/not_recording.png" << 0xffffff << 0;
    // "NA" shares its icon with "not recording"; only the grey text colour tells them apart.
    QTest::newRow("NA") << Camera(0) << 4 << ":/pic/status/not_recording.png" << 0x939fb1 << 0;
    QTest::newRow("nvr recording") << Device(1, 0, 1) << 4 << QString() << 0xffffff << 0;
    QTest::newRow("disk text") << Nvr(2) << 5 << QString() << 0xffffff << 0;
}

void TstDevStatusTable::painting()
{
    QFETCH(CDevStatusBean, row);
    QFETCH(int, column);
    QFETCH(QString, icon);
    QFETCH(int, foreground);
    QFETCH(int, expander);
    // The row is entered twice because row 0 gets a different size hint; the painting is checked
    // on row 1.
    QList<CDevStatusBean> rows{row, row};
    DevStatusTableView view;
    EncodeDevStatusModelEx model(&view, &rows);
    view.setModel(&model);
    // The mask drops the alpha byte, as the expected colours are given as plain rgb.
    QCOMPARE(model.index(1, column).data(Qt::ForegroundRole).value<QColor>().rgb() & 0xffffff, QRgb(foreground));
    QCOMPARE(model.index(1, 0).data(EncodeDevStatusModelEx::kExpanderRole).toInt(), expander);
    QCOMPARE(model.index(1, 0).data(EncodeDevStatusModelEx::kDeviceRowRole).toBool(), row.nKind != 0);

    DevStatusViewDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 60, 30);
    // For the same 30 pixel option, the first row asks for 24 in height and the second keeps 30.
    QCOMPARE(delegate.sizeHint(option, model.index(0, column)), QSize(60, 24));
    QCOMPARE(delegate.sizeHint(option, model.index(1, column)), QSize(60, 30));

    QImage image(60, 30, QImage::Format_ARGB32);
    // Black is neither the row colour nor the line colour, so a pixel the delegate leaves out
    // fails the checks.
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(1, column));
    }
    // The grid line along the bottom, the row colour above it.
    QCOMPARE(image.pixelColor(59, 29), QColor(0x26, 0x30, 0x40));
    QCOMPARE(image.pixelColor(59, 28), QColor(0x40, 0x4d, 0x61));
    // The icon sits at the left edge, centred in height: the 19 pixel expander starts at (30 - 19)
    // / 2 = 5, the 15 pixel icons at 7.
    const int size = column == 0 ? 19 : 15;
    const QImage drawn = image.copy(0, (30 - size) / 2, size, size);
    if (icon.isEmpty()) {
        // Nothing at the icon's place but the row colour (camera rows start text at 45).
        bool plain = true;
        // One line of pixels through the middle of the icon's place is enough to tell whether an
        // icon was drawn.
        for (int x = 0; x < 15; ++x)
            plain = plain && drawn.pixelColor(x, size / 2) == QColor(0x40, 0x4d, 0x61);
        QVERIFY(plain);
    } else {
        // The icon is painted over the same row colour as in the delegate, so half-transparent
        // edges blend alike and the images can be compared exactly.
        QImage expected(size, size, QImage::Format_ARGB32);
        expected.fill(QColor(0x40, 0x4d, 0x61));
        {
            QPainter painter(&expected);
            painter.drawPixmap(0, 0, QPixmap(icon));
        }
        QCOMPARE(drawn, expected);
    }
}

void TstDevStatusTable::presses_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expanded"); // -1: no signal
    QTest::addColumn<int>("current"); // row of the current index, -1 none

    // The expander area covers x from 0 up to but not including 20, in the first column only. A
    // press at 20 or in another column still makes its row current, and one below the rows clears
    // the current index.
    QTest::newRow("expander") << QPoint(15, 45) << 1 << 1;
    QTest::newRow("first pixel") << QPoint(0, 15) << 0 << 0;
    QTest::newRow("limit") << QPoint(20, 45) << -1 << 1;
    QTest::newRow("other column") << QPoint(105, 45) << -1 << 1;
    QTest::newRow("below rows") << QPoint(15, 200) << -1 << -1;
}

void TstDevStatusTable::presses()
{
    QFETCH(QPoint, at);
    QFETCH(int, expanded);
    QFETCH(int, current);
    QList<CDevStatusBean> rows{Device(1, 0), Device(2, 0)};
    DevStatusTableView view;
    view.setFrameShape(QFrame::NoFrame);
    view.horizontalHeader()->hide();
    EncodeDevStatusModelEx model(&view, &rows);
    view.setModel(&model);
    view.setSortingEnabled(false);
    // Puts x = 105 of the "other column" case into the second column.
    view.setColumnWidth(0, 100);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The cases rely on y = 45 falling into row 1, so this is checked before any press.
    QCOMPARE(view.rowAt(45), 1);
    // Starts from a valid index in row 0, so the -1 of "below rows" can only come from the press
    // itself.
    view.setCurrentIndex(model.index(0, 2));

    QSignalSpy spy(&view, &DevStatusTableView::expand_row);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A full click is sent, and the signal must come once, not once for the press and again for
    // the release.
    QCOMPARE(spy.count(), expanded < 0 ? 0 : 1);
    if (expanded >= 0)
        QCOMPARE(spy.first().first().toInt(), expanded);
    QCOMPARE(view.currentIndex().row(), current);
}

HALVERN_TEST_MAIN(TstDevStatusTable)
#include "tst_dev_status_table.moc"
} // namespace tst_dev_status_table
