// The vehicle task list and the task dialog (add and edit with the demo's photo) on a
// real X server with the shipped style sheet, in the program's font, kept as PNGs.
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImageWriter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app_startup.h"
#include "clicked_label.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "vehicle_config_form.h"
#include "vehicle_task_fixture.h"

namespace tst_vehicle_task_screens {

// Shows the vehicle task list and the task dialog on a logged-in TestSite, saves a screenshot of
// each and checks that the expected texts, buttons and photos are really in the picture. Qt Test
// runs initTestCase first and cleanupTestCase last, so the slots between them share one site. Each
// screen goes through Shoot, whose null image means failure, so a slot checks for null before it
// examines the shot any further. The two photo slots also replace the dialog's static file
// chooser, so no real file dialog has to be answered.
class TstVehicleTaskScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void taskList();
    void editDialog();
    void addDialog();
    void largePhotoShowsWhenReady();
    void refusedPhoto();

private:
    TestSite* m_site = nullptr;
};

namespace {

// A null image is the one sign of failure, whether painting, content, a text or a button was at
// fault. The warning runs the text and button checks again to name the culprit; two empty names in
// it mean that HasContent failed.
QImage Shoot(QWidget* w, const char* name, const QStringList& texts)
{
    if (!WaitPainted(w))
        return QImage();
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    if (!HasContent(shot) || !MissingText(shot, w, texts).isEmpty() || !FirstBlankButton(w).isEmpty()) {
        qWarning("%s: missing \"%s\", blank button \"%s\"", name, qPrintable(MissingText(shot, w, texts)),
            qPrintable(FirstBlankButton(w)));
        return QImage();
    }
    return shot;
}

// The context is the class name under which a text is translated. Without a loaded translation the
// source text comes back, so the expected texts follow the language in use.
QString Tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

void TstVehicleTaskScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    // QVERIFY leaves the function on failure, so no login is tried on an invalid site.
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstVehicleTaskScreens::cleanupTestCase()
{
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstVehicleTaskScreens::taskList()
{
    VehicleConfigForm form;
    form.resize(1400, 360);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* table = form.findChild<QTableWidget*>("tableWidget");
    // The rows may arrive after the window is exposed, so the event loop is turned until both are
    // there. The cells read below belong to rows 0 and 1 and exist only after this wait.
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 2, kServiceWaitMs);
    // The cell's widget is ticked through its property, so its class need not be known here.
    qobject_cast<QWidget*>(table->cellWidget(0, 0))->setProperty("checked", true);
    // The last two texts are read from a cell of each row, so the shot must show both rows and not
    // just the headers.
    const QImage shot = Shoot(&form, "vehicle_task_list",
        {Tr("VehicleConfigForm", "Task Name"), Tr("VehicleConfigForm", "Monitoring Start Time"),
            Tr("VehicleConfigForm", "Add"), Tr("VehicleConfigForm", "Enable"), Tr("VehicleConfigForm", "Disable"),
            table->item(0, 1)->text(), table->item(1, 2)->text()});
    QVERIFY(!shot.isNull());
    // The toggle of the enabled task shows the disable picture: not a single colour.
    QWidget* operations = table->cellWidget(0, 8);
    const QList<QPushButton*> buttons = operations->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 3);
    for (QPushButton* button : buttons) {
        QVERIFY(button->isVisible());
        QCOMPARE(button->size(), QSize(24, 24));
        // The button sits in a cell widget inside the table, so its place is taken in global
        // coordinates: a button at global (900, 120) gives the 24 x 24 area that starts there. A
        // flat area counts one colour and fails, with the tooltip naming the button.
        const QRect area(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(ShotColours(shot, &form, area) > 1, qPrintable(button->toolTip()));
    }
}

void TstVehicleTaskScreens::editDialog()
{
    // The first argument selects the mode: 1 opens a filled dialog with a photo, -1 in addDialog
    // opens one that shows the tile.
    VehicleConfigDlg dlg(1, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    TaskDlgFields f(&dlg);
    const QImage shot = Shoot(&dlg, "vehicle_task_dialog_edit",
        {Tr("VehicleConfigDlg", "Task Name"), Tr("VehicleConfigDlg", "Start and End Time"),
            Tr("VehicleConfigDlg", "Vehicle Photo"), Tr("VehicleConfigDlg", "Stolen Vehicle"), f.plate->text(),
            f.name->text()});
    QVERIFY(!shot.isNull());
    // The demo's photo in the tile's place, 160 wide, in the picture.
    ClickedLabel* photo = dlg.PhotoLabel();
    QVERIFY(photo->isVisible());
    // Photo and tile take turns in one place, so both are checked; addDialog and refusedPhoto
    // cover the opposite state.
    QVERIFY(!f.tile->isVisible());
    // This is the width of the scaled picture, not of the label around it.
    QCOMPARE(photo->pixmap(Qt::ReturnByValue).width(), 160);
    QVERIFY(ShotShowsWidget(shot, &dlg, photo));
    QCOMPARE(dlg.findChildren<QPushButton*>("Star").size(), 4);
}

void TstVehicleTaskScreens::addDialog()
{
    VehicleConfigDlg dlg(-1, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    TaskDlgFields f(&dlg);
    const QImage shot = Shoot(&dlg, "vehicle_task_dialog_add",
        {Tr("VehicleConfigDlg", "Image size up to 2M."), Tr("VehicleConfigDlg", "Remarks"),
            Tr("VehicleConfigDlg", "OK"), Tr("VehicleConfigDlg", "Cancel"), Tr("VehicleConfigDlg", "Robbed Vehicle")});
    QVERIFY(!shot.isNull());
    QVERIFY(f.tile->isVisible());
    QVERIFY(ShotShowsWidget(shot, &dlg, f.tile));
}

// A photo of 8000 x 8000 pixels is decoded off the GUI thread, at a quarter of its size,
// and shown when ready; the loop keeps turning meanwhile.
void TstVehicleTaskScreens::largePhotoShowsWhenReady()
{
    // At four bytes a pixel this takes 256,000,000 bytes in memory. The flat blocks of 1000 pixels
    // keep the JPEG small, and the highest block index, 7, gives red 215 and green 200, so no
    // channel passes 255.
    QImage picture(8000, 8000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb(40 + (x / 1000) * 25, 60 + (y / 1000) * 20, (x / 1000 + y / 1000) % 2 ? 200 : 90);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    QImageWriter writer(path, "JPG");
    writer.setOptimizedWrite(true);
    QVERIFY(writer.write(picture));
    // The file has to stay below 2,097,152 bytes, in line with the dialog's "Image size up to 2M."
    // hint, so that only the pixel count is large.
    QVERIFY(QFileInfo(path).size() < 2 * 1024 * 1024);
    VehicleConfigDlg::SetFileChooser([path](QWidget*, const QString&, const QString&, const QString&) { return path; });

    VehicleConfigDlg dlg(-1, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    TaskDlgFields f(&dlg);
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer tick;
    // Each tick records the time since the one before. A free loop gives about 5 ms; a loop
    // blocked for 300 ms gives about 300. The result is reported but not compared with a limit.
    connect(&tick, &QTimer::timeout, this, [&] { longestStall = qMax(longestStall, sinceTick.restart()); });
    sinceTick.start();
    tick.start(5);
    // The press is delivered directly, without waiting for the event loop, and the chooser returns
    // the path at once. That makes the check for a null pixmap below meaningful.
    QTest::mousePress(f.tile, Qt::LeftButton);
    ClickedLabel* photo = dlg.PhotoLabel();
    // Not decoded on this thread: nothing is shown before the loop turns.
    QVERIFY(photo->pixmap(Qt::ReturnByValue).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!photo->pixmap(Qt::ReturnByValue).isNull(), kServiceWaitMs);
    QVERIFY(!dlg.PhotoBytes().isEmpty());
    QVERIFY(WaitPainted(&dlg));
    // The time since the last tick is added by hand, because a stall during the final paint may
    // not have been followed by a tick yet.
    longestStall = qMax(longestStall, sinceTick.restart());
    tick.stop();
    qInfo("longest stall of the GUI thread while the photo was chosen and shown: %lld ms", longestStall);
    // The chooser is static and would outlive this dialog, so it is reset before the next test.
    VehicleConfigDlg::SetFileChooser(nullptr);
    const QImage shot = Shoot(&dlg, "vehicle_task_dialog_large_photo",
        {Tr("VehicleConfigDlg", "Task Name"), Tr("VehicleConfigDlg", "Vehicle Photo")});
    QVERIFY(!shot.isNull());
    QCOMPARE(photo->pixmap(Qt::ReturnByValue).width(), 160);
    QVERIFY(ShotShowsWidget(shot, &dlg, photo));
}

// A photo refused as too large after the demo's photo was shown: the tile and its hint
// are back in the photo's place.
void TstVehicleTaskScreens::refusedPhoto()
{
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString wide = files.filePath(QStringLiteral("wide.png"));
    QFile file(wide);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The width is one above the 8000 accepted in largePhotoShowsWhenReady. With only 16,002
    // pixels the file is tiny, so it is the dimension and not the byte size that gets it refused.
    QVERIFY(file.write(PngBytes(8001, 2)) > 0);
    // Closing writes out the buffered bytes before the dialog opens the file by its path.
    file.close();
    VehicleConfigDlg::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return wide; });
    VehicleConfigDlg dlg(1, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    TaskDlgFields f(&dlg);
    QVERIFY(dlg.PhotoLabel()->isVisible());
    // With a photo shown the tile is hidden, so the new choice starts from a click on the photo
    // itself.
    QTest::mouseClick(dlg.PhotoLabel(), Qt::LeftButton);
    VehicleConfigDlg::SetFileChooser(nullptr);
    // A refusal also drops the earlier photo's bytes; it does not fall back to the demo's picture.
    QVERIFY(dlg.PhotoBytes().isEmpty());
    const QImage shot = Shoot(&dlg, "vehicle_task_dialog_refused_photo",
        {Tr("VehicleConfigDlg", "Image size up to 2M."), Tr("VehicleConfigDlg", "Vehicle Photo"), f.name->text()});
    QVERIFY(!shot.isNull());
    QVERIFY(!dlg.PhotoLabel()->isVisible());
    QVERIFY(f.tile->isVisible());
    QVERIFY(ShotShowsWidget(shot, &dlg, f.tile));
    SimControl::FlushEvents(kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstVehicleTaskScreens)
#include "tst_vehicle_task_screens.moc"
} // namespace tst_vehicle_task_screens
