// The vehicle task dialog: the order of its checks, its inputs and photo, and the records
// it reads and stores in both modes.
#include <QDialog>
#include <QRegularExpressionValidator>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "clicked_label.h"
#include "next_dialog.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "vehicle_task_fixture.h"
#include "zone_scope.h"

namespace tst_vehicle_task_dlg {

namespace {

// Operates the vehicle task dialog through its own widgets and compares the outcome with the
// notices shown, the service calls made and the tasks stored. An id of -1 opens it for a new task,
// another id for editing the stored one. init() builds the site, logs in, starts collecting
// notices and replaces the file chooser, so a test picks a photo by calling Choose() and then
// pressing the tile or the photo. Expected notices start with ProvinceNotices(), because building
// a dialog may already raise one.
const QString kNoName = QStringLiteral("Please enter the task name.");
const QString kNoPlate = QStringLiteral("Please enter the plate number.");
const QString kNoCause = QStringLiteral("Please select a cause.");
const QString kBadSpan = QStringLiteral("The start time should be earlier than the end time.");
const QString kOversize = QStringLiteral("Oversize file. Please use image under 2 M.");

// The notice each dialog shows when the library's province list cannot be read.
QStringList ProvinceNotices()
{
    // Makes the same call itself, so the expected texts hold both where the library gives its list
    // and where it does not: none or one notice comes ahead of those a test provokes.
    std::list<std::string> provinces;
    const int ret = Svc()->VehicleGetPlateProvince(provinces);
    return ret == 0 ? QStringList() : QStringList{TxtErrCode::GetInstance()->GetErrorText(ret)};
}

// Counts the Show events of the object it filters.
struct ShowCounter : QObject {
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        // The base class returns false, so the event goes on to the dialog and counting does not
        // change what happens.
        return QObject::eventFilter(watched, event);
    }
};

QDateTime Local(int y, int mo, int d, int h, int mi, int s)
{
    // The time is read in the local zone, which init() sets, so the seconds expected from it
    // belong to that zone.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

} // namespace

class TstVehicleTaskDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checksInOrder_data();
    void checksInOrder();
    void nameAndPlateInputs_data();
    void nameAndPlateInputs();
    void photoFiles();
    void photoScaling_data();
    void photoScaling();
    void photoHoverBorder();
    void dateLimits();
    void titlesAndNewRecord();
    void editKeepsPlateAndEverythingElse();
    void causeOutsideListChoosesNone();
    void emptyPlateKeepsPhotoAndState();
    void failedReadOpensNoDialog();
    void refusedSaveStaysOpen();

private:
    // A chooser that answers path and counts its calls.
    void Choose(const QString& path);

    ZoneScope* m_zone = nullptr;
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
    // One folder serves the whole test class, so files written by one test stay until the end.
    QTemporaryDir m_files;
    int m_chooserCalls = 0;
    // The path the replaced chooser answers next; empty means the user cancelled.
    QString m_chosen;
};

void TstVehicleTaskDlg::initTestCase()
{
    QVERIFY(m_files.isValid());
}

// Runs before each test function or data row. The zone comes first and the login after the clock
// is set, and cleanup() takes the site down before the zone.
void TstVehicleTaskDlg::init()
{
    m_zone = new ZoneScope("Asia/Shanghai");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SimControl::SetNow(1780000000);
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    m_chooserCalls = 0;
    m_chosen.clear();
    VehicleConfigDlg::SetFileChooser([this](QWidget*, const QString& title, const QString& folder, const QString& filter) {
        ++m_chooserCalls;
        // A QCOMPARE cannot stand in a lambda that returns a value, as it returns nothing on
        // failure. Wrong arguments are therefore answered with a path that is none of the test's
        // files, and the photo checks fail on it.
        if (title != "Choose Vehicle Photo" || !folder.isEmpty() || filter != "config picture file(*.jpg *.png *.bmp)")
            return QStringLiteral("/wrong/arguments");
        return m_chosen;
    });
}

void TstVehicleTaskDlg::cleanup()
{
    // The chooser holds a pointer to this test object, so it is taken out again after each test.
    VehicleConfigDlg::SetFileChooser(nullptr);
    QVERIFY(DisarmNextDialogs());
    delete m_notices;
    delete m_site;
    delete m_zone;
}

void TstVehicleTaskDlg::Choose(const QString& path)
{
    m_chosen = path;
}

void TstVehicleTaskDlg::checksInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<int>("cause");
    QTest::addColumn<bool>("goodSpan");
    QTest::addColumn<QString>("notice");
    // Every combination of the four entries: the first failing check speaks.
    for (int mask = 0; mask < 16; ++mask) {
        // Each bit says whether one entry is good. Mask 5 has bits 0 and 2 set, so name and cause
        // are given while plate and span are not. The notice is then the one for the plate, since
        // that check comes before the span.
        const bool name = mask & 1;
        const bool plate = mask & 2;
        const bool cause = mask & 4;
        const bool span = mask & 8;
        const QString notice = !name ? kNoName : !plate ? kNoPlate : !cause ? kNoCause : !span ? kBadSpan : QString();
        QTest::addRow("name%d plate%d cause%d span%d", name, plate, cause, span)
            << (name ? "Night van" : "") << (plate ? "B12" : "") << (cause ? 2 : -1) << span << notice;
    }
    // Spaces count as a name: the check looks for an empty text and does not trim.
    QTest::newRow("spaces name") << "   " << "B12" << 0 << true << QString();
}

void TstVehicleTaskDlg::checksInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, plate);
    QFETCH(int, cause);
    QFETCH(bool, goodSpan);
    QFETCH(QString, notice);
    VehicleConfigDlg dlg(-1, nullptr);
    TaskDlgFields f(&dlg);
    QVERIFY(f.Complete());
    // Building the dialog may already have raised the province notice. It is waited for and
    // cleared, so that the lists below hold only what the click on OK brings.
    m_notices->Settle();
    m_notices->types.clear();
    m_notices->texts.clear();
    f.name->setText(name);
    f.plate->setText(plate);
    f.cause->setCurrentIndex(cause);
    const QDateTime start = Local(2026, 5, 1, 8, 0, 0);
    f.start->setDateTime(start);
    // A bad span: the end equal to the start.
    f.end->setDateTime(goodSpan ? start.addSecs(1) : start);
    SimControl::ClearCalls();
    f.ok->click();
    if (notice.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(int(SimControl::CallsOf("VehicleAddTaskInfo").size()), 1);
        // Gives a late notice the chance to appear before the list is found empty.
        RunTimersDueWithin(20);
        QCOMPARE(m_notices->texts, QStringList());
        return;
    }
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{0});
    // Rejected is also the value a dialog starts with, so this says that the click did not accept
    // it. The empty call lists below show that nothing was sent either.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(SimControl::CallsOf("VehicleAddTaskInfo").empty());
    QVERIFY(SimControl::CallsOf("VehicleModifyTaskInfo").empty());
}

void TstVehicleTaskDlg::nameAndPlateInputs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("plate");
    QTest::newRow("one capital") << "A" << "A";
    QTest::newRow("seven") << "A1B2C3D" << "A1B2C3D";
    QTest::newRow("eighth cut") << "A1B2C3D4" << "A1B2C3D";
    // The validator judges each key by itself. The 1 is refused because a capital has to come
    // first, then A and B are taken. In "ab1" nothing is left, as the 1 is again the first
    // character.
    QTest::newRow("digit first") << "1AB" << "AB";
    QTest::newRow("lower case") << "ab1" << "";
    QTest::newRow("lower after capital") << "Ab1" << "A1";
    QTest::newRow("capitals and digits") << "Z9Y8" << "Z9Y8";
    QTest::newRow("sign") << "A-1" << "A1";
}

void TstVehicleTaskDlg::nameAndPlateInputs()
{
    QFETCH(QString, typed);
    QFETCH(QString, plate);
    VehicleConfigDlg dlg(-1, nullptr);
    TaskDlgFields f(&dlg);
    // Keys are sent one by one because setText() would pass by the validator.
    QTest::keyClicks(f.plate, typed);
    QCOMPARE(f.plate->text(), plate);
    QCOMPARE(f.plate->maxLength(), 7);

    // The name: at most 20 characters, its tip telling the range.
    QTest::keyClicks(f.name, QString(21, QLatin1Char('n')));
    QCOMPARE(f.name->text(), QString(20, QLatin1Char('n')));
    QCOMPARE(f.name->toolTip(), QStringLiteral("1 to 20 characters"));
}

void TstVehicleTaskDlg::photoFiles()
{
    const QString atLimit = m_files.filePath("limit.png");
    const QString above = m_files.filePath("above.png");
    const QString text = m_files.filePath("notes.png");
    // The third argument is the full size of the file: a small picture is filled up to exactly
    // 2097152 bytes, and the next file is one byte over the limit.
    QVERIFY(WriteFile(atLimit, PngBytes(320, 240), 2097152));
    QVERIFY(WriteFile(above, PngBytes(64, 64), 2097153));
    QVERIFY(WriteFile(text, "no picture here"));

    VehicleConfigDlg dlg(-1, nullptr);
    TaskDlgFields f(&dlg);
    dlg.show();
    // The dialog has to be on screen, because isVisible() is false for any child of a window that
    // is not shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    ClickedLabel* photo = dlg.PhotoLabel();
    QVERIFY(f.tile->isVisible());
    QVERIFY(!photo->isVisible());

    // Cancelled: nothing changes.
    Choose(QString());
    QTest::mousePress(f.tile, Qt::LeftButton);
    QCOMPARE(m_chooserCalls, 1);
    QVERIFY(dlg.PhotoBytes().isEmpty());
    QVERIFY(f.tile->isVisible());

    // Exactly 2 MiB is taken and shown in the tile's place.
    Choose(atLimit);
    QTest::mousePress(f.tile, Qt::LeftButton);
    QCOMPARE(dlg.PhotoBytes().size(), 2097152);
    QTRY_VERIFY_WITH_TIMEOUT(photo->isVisible(), kServiceWaitMs);
    QVERIFY(!f.tile->isVisible());
    // The photo is scaled to a width of 160, so 320 x 240 becomes 160 x 120.
    QCOMPARE(photo->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));

    // One byte more is refused; the photo stays.
    Choose(above);
    // The tile is hidden now, so the next choice goes through the photo itself. This is the third
    // chooser call, after the cancelled one and the accepted file.
    QTest::mouseClick(photo, Qt::LeftButton);
    QCOMPARE(m_chooserCalls, 3);
    m_notices->Settle(ProvinceNotices().size() + 1);
    QCOMPARE(m_notices->texts, ProvinceNotices() + QStringList{kOversize});
    QCOMPARE(dlg.PhotoBytes().size(), 2097152);
    QCOMPARE(photo->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));

    // A file that is no picture clears the photo; the tile comes back whole, with its
    // hint, for the next choice.
    const auto tileBack = [&] {
        // A failing check returns from this lambda only; the test records the failure and goes on.
        QVERIFY(dlg.PhotoBytes().isEmpty());
        QVERIFY(!photo->isVisible());
        QVERIFY(f.tile->isVisible());
        QCOMPARE(f.tile->Text(), QStringLiteral("Image size up to 2M."));
        QCOMPARE(f.tile->size(), QSize(175, 144));
    };
    Choose(text);
    QTest::mouseClick(photo, Qt::LeftButton);
    QCOMPARE(m_chooserCalls, 4);
    tileBack();

    m_notices->Settle(ProvinceNotices().size() + 2);
    QCOMPARE(m_notices->texts.last(), QStringLiteral("The file is not a whole picture the client can read."));

    // Larger than a picture is shown (read from the header) or cut short: refused the same
    // way, also after a photo was shown.
    Choose(atLimit);
    QTest::mousePress(f.tile, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(photo->isVisible(), kServiceWaitMs);
    const QString wide = m_files.filePath("wide.png");
    // 8001 x 2 is only 16002 pixels, far below the limit on the total. One pixel too many in width
    // is thus the sole reason for the refusal.
    QVERIFY(WriteFile(wide, PngBytes(8001, 2)));
    Choose(wide);
    QTest::mouseClick(photo, Qt::LeftButton);
    m_notices->Settle(ProvinceNotices().size() + 3);
    QCOMPARE(m_notices->wholeTexts.last(),
        QStringLiteral("The picture is too large (8001 x 2 pixels); at most 8000 x 8000 pixels and 8.3 million pixels."));
    tileBack();

    // A pipe or a device is never opened: the dialog goes on at once, unchanged.
    const QString pipe = m_files.filePath("pipe.jpg");
    // Opening a pipe for reading blocks until somebody writes to it, and /dev/zero never ends.
    // Reading either would hang the dialog, so the type of the file has to be looked at first.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
        Choose(path);
        QTest::mousePress(f.tile, Qt::LeftButton);
        tileBack();
    }
    QCOMPARE(m_chooserCalls, 8);
    // Still three notices, for the oversize file, the text file and the wide picture: the pipe and
    // the device raise none.
    QCOMPARE(m_notices->texts.size(), ProvinceNotices().size() + 3);

    // Saved without a photo.
    f.name->setText("Photo case");
    f.plate->setText("P1");
    SimControl::ClearCalls();
    f.ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(StoredTasks().back().baPhoto.isEmpty());
}

void TstVehicleTaskDlg::photoScaling_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("wide") << QSize(320, 240) << QSize(160, 120);
    // The height follows the width and is cut to whole pixels: 301 * 160 / 100 = 481.6 gives 481.
    // The row below shows that a small picture is enlarged to the same width.
    QTest::newRow("tall") << QSize(100, 301) << QSize(160, 481);
    QTest::newRow("small") << QSize(40, 20) << QSize(160, 80);
}

void TstVehicleTaskDlg::photoScaling()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    const QString path = m_files.filePath("scaled.png");
    // The picture has one single colour, so scaling cannot change it and pixels can be compared
    // exactly.
    QVERIFY(WriteFile(path, PngBytes(picture.width(), picture.height(), QColor(200, 30, 30))));
    VehicleConfigDlg dlg(-1, nullptr);
    Choose(path);
    QTest::mousePress(dlg.findChild<MapPicAdd*>("widget"), Qt::LeftButton);
    const QImage image = dlg.PhotoLabel()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), shown);
    // A grey frame two pixels wide inside the edges, the picture within.
    const QRgb grey = qRgb(210, 210, 210);
    const int midX = shown.width() / 2;
    const int midY = shown.height() / 2;
    QCOMPARE(image.pixel(0, midY), grey);
    QCOMPARE(image.pixel(midX, 0), grey);
    QCOMPARE(image.pixel(shown.width() - 1, midY), grey);
    QCOMPARE(image.pixel(midX, shown.height() - 1), grey);
    QCOMPARE(image.pixel(midX, midY), qRgb(200, 30, 30));
    // Column 2 already belongs to the picture, so the frame covers columns 0 and 1. It is drawn
    // over the picture's edge, as the size stays what scaling gave.
    QCOMPARE(image.pixel(2, midY), qRgb(200, 30, 30));
}

void TstVehicleTaskDlg::photoHoverBorder()
{
    ClickedLabel label;
    QSignalSpy clicked(&label, &ClickedLabel::Clicked);
    QEvent enter(QEvent::Enter);
    // The events are sent straight to the label, so the test does not depend on where the real
    // pointer is.
    QCoreApplication::sendEvent(&label, &enter);
    QCOMPARE(label.styleSheet(), QStringLiteral("border-width: 2px;border-style: solid;border-color: #b0b0b0;"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QCOMPARE(label.styleSheet(), QStringLiteral("border-width: 0px;"));
    QTest::mouseRelease(&label, Qt::RightButton);
    QTest::mouseClick(&label, Qt::LeftButton);
    // A lone release of the right button gives one signal and a full left click gives one more.
    // The signal thus comes with the release, whichever of these buttons is used, and the press
    // adds none.
    QCOMPARE(clicked.count(), 2);
}

void TstVehicleTaskDlg::dateLimits()
{
    VehicleConfigDlg dlg(-1, nullptr);
    TaskDlgFields f(&dlg);
    for (CustomDateTimeEdit* edit : {f.start, f.end}) {
        edit->setDateTime(Local(1969, 12, 31, 23, 0, 0));
        QCOMPARE(edit->dateTime(), Local(1970, 1, 1, 0, 0, 0));
        // This date still fits a 32-bit count of seconds, which ends on 19 January 2038. The value
        // is therefore held back by the edit's own limit at the end of 2037.
        edit->setDateTime(Local(2038, 1, 10, 0, 0, 0));
        QCOMPARE(edit->dateTime(), Local(2037, 12, 31, 23, 59, 59));
        edit->setDateTime(Local(1995, 6, 1, 12, 0, 0));
        QCOMPARE(edit->dateTime(), Local(1995, 6, 1, 12, 0, 0));
        QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    }
    // Defaults: today from midnight to the last second.
    VehicleConfigDlg fresh(-1, nullptr);
    TaskDlgFields g(&fresh);
    QCOMPARE(g.start->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    QCOMPARE(g.end->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    QCOMPARE(g.cause->currentIndex(), 0);
    QCOMPARE(g.cause->count(), 5);
    QCOMPARE(g.cause->itemData(4).toInt(), 4);
    QCOMPARE(g.cause->itemText(4), QStringLiteral("Emergency Control"));
    // With no province list the box is empty and has no current entry, hence -1.
    QCOMPARE(g.province->currentIndex(), g.province->count() > 0 ? 0 : -1);
}

void TstVehicleTaskDlg::titlesAndNewRecord()
{
    const QStringList provinces = Provinces();
    VehicleConfigDlg edit(1, nullptr);
    QCOMPARE(edit.windowTitle(), QStringLiteral("Edit Monitoring Task"));
    VehicleConfigDlg dlg(-1, nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Monitoring Task"));
    TaskDlgFields f(&dlg);
    QCOMPARE(f.province->count(), provinces.size());
    // Takes the third province, or the last if there are fewer. An empty list gives -1, which
    // selects nothing, and the expected plate below then has no province in front.
    const int province = qMin(2, provinces.size() - 1);
    f.province->setCurrentIndex(province);
    f.name->setText("Night van");
    QTest::keyClicks(f.plate, "B12");
    f.cause->setCurrentIndex(3);
    f.start->setDateTime(Local(2026, 5, 1, 8, 0, 0));
    f.end->setDateTime(Local(2026, 5, 2, 20, 30, 15));
    f.remarks->setPlainText("Seen near gate 3");
    const QString photoPath = m_files.filePath("van.png");
    const QByteArray photo = PngBytes(64, 48);
    QVERIFY(WriteFile(photoPath, photo));
    Choose(photoPath);
    QTest::mousePress(f.tile, Qt::LeftButton);
    // Counted before the click, so the test does not depend on how many tasks the demo holds.
    const size_t before = StoredTasks().size();
    f.ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const std::list<CVehicleTaskInfo> tasks = StoredTasks();
    QCOMPARE(tasks.size(), before + 1);
    const CVehicleTaskInfo& added = tasks.back();
    QCOMPARE(added.nEnable, 1);
    QCOMPARE(added.strName, std::string("Night van"));
    QCOMPARE(QString::fromStdString(added.strPlate), (province >= 0 ? provinces[province] : QString()) + "B12");
    QCOMPARE(added.nStart, int(Local(2026, 5, 1, 8, 0, 0).toTime_t()));
    QCOMPARE(added.nEnd, int(Local(2026, 5, 2, 20, 30, 15).toTime_t()));
    QCOMPARE(added.nCause, 3);
    QCOMPARE(added.strRemarks, std::string("Seen near gate 3"));
    QCOMPARE(added.baPhoto, photo);
    // The id of a new task is the library's to give.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("VehicleAddTaskInfo").back().args),
        QStringLiteral("Night van,%1").arg(QString::fromStdString(added.strPlate)));
}

void TstVehicleTaskDlg::editKeepsPlateAndEverythingElse()
{
    const QStringList provinces = Provinces();
    // The plate below uses the province at index 3, so at least four are needed.
    QVERIFY2(provinces.size() > 3, "the library's province list");
    const QString stored = provinces[3] + "A12345";
    const QByteArray photo = PngBytes(320, 240);
    const int id = AddTask("Edited", stored, 0, 4, photo);
    QVERIFY(id > 0);
    const CVehicleTaskInfo before = StoredTask(id);
    VehicleConfigDlg dlg(id, nullptr);
    TaskDlgFields f(&dlg);
    // The dialog splits the stored plate: the first character chooses the province and the rest,
    // A12345, goes into the input. Saving joins them again, which the comparison with the stored
    // plate checks.
    QCOMPARE(f.province->currentIndex(), 3);
    QCOMPARE(f.plate->text(), QStringLiteral("A12345"));
    QCOMPARE(f.name->text(), QStringLiteral("Edited"));
    QCOMPARE(f.cause->currentIndex(), 4);
    QCOMPARE(int(f.start->dateTime().toTime_t()), before.nStart);
    QCOMPARE(int(f.end->dateTime().toTime_t()), before.nEnd);
    QCOMPARE(f.remarks->toPlainText(), QStringLiteral("from the test"));
    QCOMPARE(dlg.PhotoBytes(), photo);
    QCOMPARE(dlg.PhotoLabel()->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));
    f.ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CVehicleTaskInfo after = StoredTask(id);
    QCOMPARE(after.strPlate, stored.toStdString());
    // The task was stored disabled, while a new task is stored with 1. The save must therefore
    // keep the state it read and not apply the value for new tasks.
    QCOMPARE(after.nEnable, 0);
    QCOMPARE(after.baPhoto, photo);
    QCOMPARE(after.strName, before.strName);
    QCOMPARE(after.nStart, before.nStart);
    QCOMPARE(after.nEnd, before.nEnd);
    QCOMPARE(after.nCause, before.nCause);
    QCOMPARE(after.strRemarks, before.strRemarks);

    // A first character that is no province leaves the first province chosen.
    const int other = AddTask("Foreign", "XA1");
    VehicleConfigDlg foreign(other, nullptr);
    TaskDlgFields g(&foreign);
    QCOMPARE(g.province->currentIndex(), 0);
    QCOMPARE(g.plate->text(), QStringLiteral("A1"));
}

void TstVehicleTaskDlg::causeOutsideListChoosesNone()
{
    // The list offers causes 0 to 4, so 7 has no entry. Nothing is selected then, and OK is
    // refused until the user picks a cause; another cause is not stored silently.
    const int id = AddTask("Odd cause", "XB2", 1, 7);
    VehicleConfigDlg dlg(id, nullptr);
    TaskDlgFields f(&dlg);
    QCOMPARE(f.cause->currentIndex(), -1);
    f.ok->click();
    m_notices->Settle(ProvinceNotices().size() + 1);
    QCOMPARE(m_notices->texts, ProvinceNotices() + QStringList{kNoCause});
    f.cause->setCurrentIndex(1);
    f.ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(StoredTask(id).nCause, 1);
}

void TstVehicleTaskDlg::emptyPlateKeepsPhotoAndState()
{
    const QByteArray photo = PngBytes(100, 301);
    const int id = AddTask("No plate", "", 0, 2, photo);
    QVERIFY(id > 0);
    VehicleConfigDlg dlg(id, nullptr);
    TaskDlgFields f(&dlg);
    QVERIFY(f.plate->text().isEmpty());
    QCOMPARE(dlg.PhotoBytes(), photo);
    QCOMPARE(dlg.PhotoLabel()->pixmap(Qt::ReturnByValue).size(), QSize(160, 481));
    // The dialog is never shown here, so isVisible() would be false in any case. isHidden() tells
    // that the tile itself was hidden to make room for the photo.
    QVERIFY(f.tile->isHidden());
    QTest::keyClicks(f.plate, "C7");
    f.ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CVehicleTaskInfo after = StoredTask(id);
    QCOMPARE(after.nEnable, 0);
    QCOMPARE(after.baPhoto, photo);
    QCOMPARE(QString::fromStdString(after.strPlate), f.province->currentText() + "C7");
}

void TstVehicleTaskDlg::failedReadOpensNoDialog()
{
    // The forced result holds for one call, the read the dialog makes when it is built. The read
    // of task 1 at the end gets the real answer again.
    SimControl::ForceResult("VehicleGetTaskInfo", 8, 1);
    {
        VehicleConfigDlg dlg(1, nullptr);
        ShowCounter shows;
        // Installed before exec(), so that a first show event would be counted too.
        dlg.installEventFilter(&shows);
        // Were it to open, it closes again after a while instead of blocking the test.
        QTimer::singleShot(300, &dlg, [&dlg] {
            if (dlg.isVisible())
                dlg.reject();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        // The timer above also ends in Rejected, so the result alone does not tell whether the
        // dialog opened. The count of show events does.
        QCOMPARE(shows.count, 0);
    }
    m_notices->Settle(ProvinceNotices().size() + 1);
    QCOMPARE(m_notices->texts, ProvinceNotices() + QStringList{TxtErrCode::GetInstance()->GetErrorText(8)});
    QVERIFY(SimControl::CallsOf("VehicleModifyTaskInfo").empty());
    QCOMPARE(StoredTask(1).strName, std::string("Stolen saloon"));
}

void TstVehicleTaskDlg::refusedSaveStaysOpen()
{
    VehicleConfigDlg dlg(2, nullptr);
    TaskDlgFields f(&dlg);
    f.name->setText("Renamed");
    // Only the first save fails. The second click further down sends the same entries again and
    // succeeds.
    SimControl::ForceResult("VehicleModifyTaskInfo", 2026, 1);
    f.ok->click();
    m_notices->Settle(ProvinceNotices().size() + 1);
    QCOMPARE(m_notices->texts, ProvinceNotices() + QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    // Rejected is the value from the start, so the refused save did not accept the dialog; the
    // typed name is still there for another try.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(f.name->text(), QStringLiteral("Renamed"));
    QCOMPARE(StoredTask(2).strName, std::string("Red light"));
    f.ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(StoredTask(2).strName, std::string("Renamed"));
    QCOMPARE(StoredTask(2).nEnable, 0);
    f.cancel->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

HALVERN_TEST_MAIN(TstVehicleTaskDlg)
#include "tst_vehicle_task_dlg.moc"
} // namespace tst_vehicle_task_dlg
