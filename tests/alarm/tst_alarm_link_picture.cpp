// The alarm picture cell with its toolbar, the snapshot view and the link panel against
// the stand-in: zoom, full screen, saving, file names, paging, refusals, the cell
// highlight and the temporary picture folder.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "alarm_record_link_action.h"
#include "alarm_record_link_picture.h"
#include "alarm_record_link_picture_ctrl.h"
#include "alarm_record_link_picture_panel.h"
#include "client_codes.h"
#include "notices.h"
#include "second_program.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_alarm_link_picture {

namespace {

// (3 << 32) | 1 is 12884901889; cut to 32 bits it would read 1, so a narrowed id anywhere on the
// way shows up in file names, call arguments or signals.
const long long kSource = (3LL << 32) | 1; // a whole channel id above 2^32
const int kTime = 1767225600;
const ALARM_TYPE_E kType = ALARM_TYPE_MOTION_START;
// Carries the path of the file the child process writes. Its mere presence switches tempFolder()
// into the child's role.
const char* const kProbeEnv = "HALVERN_ALARM_PICTURE_PROBE";

// Lists n snapshots for the test alarm.
void ListSnapshots(int n, long long source = kSource)
{
    std::list<std::string> urls;
    for (int i = 0; i < n; ++i)
        urls.push_back("u://pic/" + std::to_string(i));
    // With n = 0 an empty list is set, which refusals() uses to get the service's own answer for
    // an alarm without pictures.
    SimControl::SetAlarmSnapshots(source, kTime, kType, urls);
}

// Path of snapshot k without its extension, the form AlarmSaveSnapshotFile is given; the file
// itself is then found under this path plus ".jpg", which callers append themselves.
QString Base(int k, long long source = kSource)
{
    // The arg() chain binds to the literal alone, so a percent sign in the temporary path is not
    // taken for a marker. The cast makes the alarm type print as a number, 501 for kType.
    return AlarmRecordLinkPicture::TempFolder()
        + QStringLiteral("/%1_%2_%3_%4").arg(source).arg(kTime).arg(int(kType)).arg(k);
}

// "Page n|a,b,c" with the picture index each cell shows, "-" for none.
QString State(AlarmRecordLinkPicture& view)
{
    QStringList cells;
    for (int i = 0; i < AlarmRecordLinkPicture::kCells; ++i) {
        AlarmRecordLinkPicturePanel* cell = view.Cell(i);
        // An empty cell also reports index 0, so HasPicture() has to be asked first to tell
        // "nothing" from "first picture".
        cells << (cell->HasPicture() ? QString::number(cell->CurrentIndex()) : QStringLiteral("-"));
    }
    // Four pictures on their second page give "Page 2|3,-,-".
    return view.PageText() + "|" + cells.join(',');
}

// The toolbar's controls by their object names.
struct ToolBar {
    // Looks the controls up once, at construction. findChild gives null for an unknown object
    // name, so renaming a control in the toolbar breaks the tests that use it.
    explicit ToolBar(AlarmRecordLinkPicturePanel& cell)
    {
        QWidget* bar = cell.Toolbar();
        btnZoomin = bar->findChild<QPushButton*>("btnZoomin");
        btnZoomout = bar->findChild<QPushButton*>("btnZoomout");
        btnPrev = bar->findChild<QPushButton*>("btnPrev");
        btnNext = bar->findChild<QPushButton*>("btnNext");
        btnSave = bar->findChild<QPushButton*>("btnSave");
        btnFullscreen = bar->findChild<QPushButton*>("btnFullscreen");
        lblPage = bar->findChild<QLabel*>("PicturePage");
    }
    // Lets a temporary be used like a pointer, as in Bar(cell)->btnSave. The temporary lives to
    // the end of the full expression, and the widgets it points to belong to the toolbar, not to
    // this struct.
    ToolBar* operator->() { return this; }
    QPushButton* btnZoomin;
    QPushButton* btnZoomout;
    QPushButton* btnPrev;
    QPushButton* btnNext;
    QPushButton* btnSave;
    QPushButton* btnFullscreen;
    QLabel* lblPage;
};

ToolBar Bar(AlarmRecordLinkPicturePanel& cell)
{
    return ToolBar(cell);
}

// Reads the whole snapshot setting, changes the folder and writes it back, so the other fields
// keep their values. Callers pass the folder with a trailing slash. A failing QCOMPARE leaves this
// helper, not the test that called it.
void SetSnapshotFolder(const QString& folder)
{
    CSnapshotParam snapshot;
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &snapshot);
    snapshot.strPicPath = folder.toStdString();
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &snapshot), 0);
}

// The count tells "no signal came" from "a signal came with hasPicture false", which the flag
// alone could not.
struct Result {
    int count = 0;
    long long source = 0;
    int time = 0;
    int type = 0;
    bool hasPicture = false;
};

// Keeps the last signal's values in r and counts the signals. The lambda holds r by reference and
// has no context object, so r must stay alive as long as the view can emit.
void Watch(AlarmRecordLinkPicture& view, Result& r)
{
    QObject::connect(&view, &AlarmRecordLinkPicture::openPictureResultSignal,
        [&r](long long source, N_TIME_T time, ALARM_TYPE_E type, bool has) {
            ++r.count;
            r.source = source;
            r.time = time;
            r.type = type;
            r.hasPicture = has;
        });
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each of them and
// each data row, so every case gets a fresh site and login. A slot named like a test plus "_data"
// supplies its rows. Some tests drive a single cell filled by LoadCell(), others the whole view or
// the link panel through openPictureSlot() and the panel's signals. Snapshot files go to a folder
// shared by the whole process, so they outlast a single test.
class TstAlarmLinkPicture : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zoomSteps();
    void emptyCellInert();
    void fullScreenBrowse_data();
    void fullScreenBrowse();
    void save();
    void saveFailures_data();
    void saveFailures();
    void fileNames();
    void paging_data();
    void paging();
    void failedDownload();
    void refusals_data();
    void refusals();
    void resetAndHighlight();
    void linkActionRelays();
    void tempFolder();

private:
    // A cell showing picture index of n downloaded snapshots.
    void LoadCell(AlarmRecordLinkPicturePanel& cell, int n, int index);

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
};

void TstAlarmLinkPicture::init()
{
    UseSmallMediaClips();
    // reset() builds the new site before it deletes the old one; two sites stay out of each
    // other's way because cleanup() has already emptied the pointer. When a check in init() fails,
    // Qt Test skips the test function.
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
}

void TstAlarmLinkPicture::cleanup()
{
    // Undoes init() in reverse: the notice collector was created on top of a logged-in site and
    // goes before it.
    m_notices.reset();
    m_site.reset();
}

// Does by hand what the view does on opening an alarm: list, download, hand the files to the cell.
// The cell can so be tested without a view. The index must lie in 0 to n - 1, or the closing
// HasPicture() check fails.
void TstAlarmLinkPicture::LoadCell(AlarmRecordLinkPicturePanel& cell, int n, int index)
{
    ListSnapshots(n);
    QStringList pictures;
    for (int k = 0; k < n; ++k) {
        QCOMPARE(Svc()->AlarmSaveSnapshotFile("u://pic/" + std::to_string(k), Base(k).toStdString()), 0);
        pictures << Base(k) + ".jpg";
    }
    cell.SetPicture(pictures, index);
    QVERIFY(cell.HasPicture());
}

void TstAlarmLinkPicture::zoomSteps()
{
    AlarmRecordLinkPicturePanel cell;
    LoadCell(cell, 1, 0);
    QCOMPARE(cell.Zoom(), 1.0);
    // One step is 0.5. The values are multiples of one half and exact in binary, so comparing
    // doubles is dependable here.
    cell.OnZoomInPicture();
    QCOMPARE(cell.Zoom(), 1.5);
    // Eight more steps from 1.5 would reach 5.5; the zoom has to stop at 5.0.
    for (int i = 0; i < 8; ++i)
        cell.OnZoomInPicture();
    QCOMPARE(cell.Zoom(), 5.0);
    cell.OnZoomOutPicture();
    QCOMPARE(cell.Zoom(), 4.5);
    // From 4.5 eight steps down would end at 0.5; the lower bound is 1.0, the unzoomed picture.
    for (int i = 0; i < 8; ++i)
        cell.OnZoomOutPicture();
    QCOMPARE(cell.Zoom(), 1.0);
    // The toolbar's buttons drive the same steps.
    QTest::mouseClick(Bar(cell)->btnZoomin, Qt::LeftButton);
    QCOMPARE(cell.Zoom(), 1.5);
    QTest::mouseClick(Bar(cell)->btnZoomout, Qt::LeftButton);
    QCOMPARE(cell.Zoom(), 1.0);
}

void TstAlarmLinkPicture::emptyCellInert()
{
    QTemporaryDir folder;
    // An empty folder of the test's own, so that a file written by the save further down would be
    // noticed.
    SetSnapshotFolder(folder.path() + "/");
    AlarmRecordLinkPicturePanel cell;
    cell.resize(300, 200);
    // Wrong in two ways: the file does not exist, and index 1 lies outside a list of one. The cell
    // must end up empty with its index at 0.
    cell.SetPicture({"/nowhere/a.jpg"}, 1);
    QVERIFY(!cell.HasPicture());
    cell.show();
    // The cell has to be on screen, or the toolbar would count as invisible merely because its
    // parent is.
    QVERIFY(QTest::qWaitForWindowExposed(&cell));

    // The placeholder, centred on the cell's fill.
    const QImage placeholder(":/pic/status/load_pic_fail.png");
    // A missing resource would give a 0 x 0 image and leave the comparison below with nothing to
    // compare.
    QVERIFY(!placeholder.isNull());
    // QImage's equality also looks at the format, so the grabbed image is converted to this same
    // one.
    QImage expected(cell.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(15, 23, 33));
    // The painter is a temporary and ends with this statement, so the expected image is complete
    // before it is compared.
    QPainter(&expected).drawImage(
        (cell.width() - placeholder.width()) / 2, (cell.height() - placeholder.height()) / 2, placeholder);
    const QImage shown = cell.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Same position as in the drawing above, so just the placeholder's area is compared and a
    // frame at the cell's edge plays no part.
    const QRect centre((cell.width() - placeholder.width()) / 2, (cell.height() - placeholder.height()) / 2,
        placeholder.width(), placeholder.height());
    QCOMPARE(shown.copy(centre), expected.copy(centre));

    // A made-up hover event. With a picture loaded it brings the toolbar up, as fullScreenBrowse()
    // shows; an empty cell has to ignore it.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&cell, &enter);
    QVERIFY(!cell.Toolbar()->isVisible());
    cell.OnZoomInPicture();
    QCOMPARE(cell.Zoom(), 1.0);
    cell.OnFullScreen();
    // Two different methods: IsFullScreen() is the cell's own state, isFullScreen() is QWidget's
    // window state. Neither may change.
    QVERIFY(!cell.IsFullScreen());
    QVERIFY(!cell.isFullScreen());
    cell.OnNext();
    cell.OnPrev();
    QCOMPARE(cell.CurrentIndex(), 0);
    cell.OnSavePicture();
    // Absence can be judged only after pending work had its chance to run, so short timers go
    // first.
    RunTimersDueWithin(10);
    m_notices->Settle(0);
    QVERIFY(m_notices->types.isEmpty());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void TstAlarmLinkPicture::fullScreenBrowse_data()
{
    QTest::addColumn<bool>("escape");
    // The rows differ just in the way out of full screen; everything before that is the same.
    QTest::newRow("button") << false;
    QTest::newRow("Escape") << true;
}

void TstAlarmLinkPicture::fullScreenBrowse()
{
    QFETCH(bool, escape);
    QWidget host;
    // Created before host.show(), since a child added to a visible parent stays hidden until shown
    // itself. The host owns the cell, so the cell has to be back under it when the test ends.
    auto* cell = new AlarmRecordLinkPicturePanel(&host);
    host.resize(400, 300);
    host.show();
    // Index 1 of 4 leaves one step back and two ahead, enough to reach both ends.
    LoadCell(*cell, 4, 1);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(cell, &enter);
    QVERIFY(cell->Toolbar()->isVisible());
    // The tooltip starts empty and is set by the first switch; after leaving it reads "Full
    // Screen".
    QVERIFY(Bar(*cell)->btnFullscreen->toolTip().isEmpty());
    // Escape outside full screen does nothing.
    QTest::keyClick(cell, Qt::Key_Escape);
    QVERIFY(!cell->IsFullScreen());

    // Zoomed in on purpose, so that the 1.0 found after the switch proves a reset.
    cell->OnZoomInPicture();
    QTest::mouseClick(Bar(*cell)->btnFullscreen, Qt::LeftButton);
    QVERIFY(cell->IsFullScreen());
    // The cell becomes a window of its own at once, but the full screen state depends on the
    // window system and is therefore polled.
    QVERIFY(cell->isWindow());
    QTRY_VERIFY_WITH_TIMEOUT(cell->isFullScreen(), kServiceWaitMs);
    QCOMPARE(cell->Zoom(), 1.0);
    // These two are separate from btnPrev and btnNext of the toolbar, and are children of the cell
    // itself or below it.
    QVERIFY(cell->findChild<QPushButton*>("btnPrevPicture")->isVisible());
    QVERIFY(cell->findChild<QPushButton*>("btnNextPicture")->isVisible());
    // A braced list in a range loop needs one element type, hence the casts from QPushButton and
    // QLabel.
    for (QWidget* w : {static_cast<QWidget*>(Bar(*cell)->btnPrev), static_cast<QWidget*>(Bar(*cell)->btnNext),
             static_cast<QWidget*>(Bar(*cell)->lblPage), static_cast<QWidget*>(Bar(*cell)->btnSave)})
        QVERIFY(w->isVisible());
    // The label counts from one: index 1 of four pictures reads "2/4".
    QCOMPARE(Bar(*cell)->lblPage->text(), QStringLiteral("2/4"));
    QCOMPARE(Bar(*cell)->btnFullscreen->toolTip(), QStringLiteral("Exit Full Screen"));
    QCOMPARE(cell->Toolbar()->height(), 40);

    // One click takes index 1 to 0; the further step back must stay there and not wrap round to 3.
    QTest::mouseClick(Bar(*cell)->btnPrev, Qt::LeftButton);
    QCOMPARE(cell->CurrentIndex(), 0);
    cell->OnPrev();
    QCOMPARE(cell->CurrentIndex(), 0);
    QCOMPARE(Bar(*cell)->lblPage->text(), QStringLiteral("1/4"));
    // Three clicks lead from 0 to 3, the last picture, where OnNext() must stay as well.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(cell->findChild<QPushButton*>("btnNextPicture"), Qt::LeftButton);
    QCOMPARE(cell->CurrentIndex(), 3);
    cell->OnNext();
    QCOMPARE(cell->CurrentIndex(), 3);
    QCOMPARE(Bar(*cell)->lblPage->text(), QStringLiteral("4/4"));

    // Only the release of Escape is sent, so leaving full screen depends on the release and not on
    // the press.
    if (escape)
        QTest::keyRelease(cell, Qt::Key_Escape);
    else
        QTest::mouseClick(Bar(*cell)->btnFullscreen, Qt::LeftButton);
    QVERIFY(!cell->IsFullScreen());
    QVERIFY(!cell->isWindow());
    // Browsing ended at index 3, yet the cell returns to the picture it showed before full screen.
    // The file name is checked too, since index and picture could drift apart.
    QCOMPARE(cell->CurrentIndex(), 1);
    QVERIFY(cell->CurrentPicture().endsWith("_1.jpg"));
    QVERIFY(!cell->findChild<QPushButton*>("btnPrevPicture")->isVisible());
    QVERIFY(!Bar(*cell)->btnPrev->isVisible());
    QVERIFY(!Bar(*cell)->lblPage->isVisible());
    QCOMPARE(Bar(*cell)->btnFullscreen->toolTip(), QStringLiteral("Full Screen"));
    // The full screen toolbar is 40 high; its buttons must get their ordinary style back on
    // leaving.
    QCOMPARE(
        Bar(*cell)->btnZoomin->styleSheet(), AlarmRecordLinkPictureCtrl::ButtonStyle(":/pic/button/zoom_in.png", 24));
}

void TstAlarmLinkPicture::save()
{
    QTemporaryDir folder;
    SetSnapshotFolder(folder.path() + "/");
    AlarmRecordLinkPicturePanel cell;
    // The second of two pictures is loaded, so a save that took the first instead of the current
    // one would fail.
    LoadCell(cell, 2, 1);
    const QString name = QFileInfo(Base(1)).fileName() + ".jpg";
    const QString target = folder.path() + "/" + name;
    QTest::mouseClick(Bar(cell)->btnSave, Qt::LeftButton);
    m_notices->Settle(1);
    // Type 2 comes with the saved message; the failed saves in saveFailures() carry 0.
    QCOMPARE(m_notices->types, QList<int>({2}));
    QCOMPARE(m_notices->texts, QStringList(QStringLiteral("Image saved successfully (%1).").arg(name)));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QFile source(Base(1) + ".jpg");
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Byte for byte equal, which means the downloaded file is copied rather than encoded anew.
    QCOMPARE(saved.readAll(), source.readAll());
    saved.close();

    // A second save keeps the first copy and names it again.
    QVERIFY(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saved.write("first copy");
    saved.close();
    cell.OnSavePicture();
    m_notices->Settle(2);
    QCOMPARE(m_notices->types, QList<int>({2, 2}));
    // The user is told the same success again with the same file name, although the existing file
    // was left alone.
    QCOMPARE(m_notices->texts.last(), m_notices->texts.first());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("first copy"));
}

void TstAlarmLinkPicture::saveFailures_data()
{
    QTest::addColumn<bool>("settingsFail");
    QTest::newRow("settings unreadable") << true;
    QTest::newRow("folder unwritable") << false;
}

void TstAlarmLinkPicture::saveFailures()
{
    QFETCH(bool, settingsFail);
    QTemporaryDir dir;
    // A file stands where the folder would be: nothing can be written there.
    QFile blocker(dir.path() + "/blocked");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetSnapshotFolder(dir.path() + "/blocked/");
    AlarmRecordLinkPicturePanel cell;
    LoadCell(cell, 1, 0);
    // Forced last, because SetSnapshotFolder() calls GetSysConfig itself and would use up the
    // single forced result.
    if (settingsFail)
        SimControl::ForceResult("GetSysConfig", 6, 1);
    cell.OnSavePicture();
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>({0}));
    const QString name = QFileInfo(Base(0)).fileName() + ".jpg";
    // Unreadable settings show the service's text for code 6; a failed write shows a message with
    // the file name. Both carry type 0.
    QCOMPARE(m_notices->texts.first(),
        settingsFail ? TxtErrCode::GetInstance()->GetErrorText(6)
                     : QStringLiteral("Failed to save image (%1).").arg(name));
}

void TstAlarmLinkPicture::fileNames()
{
    ListSnapshots(3);
    AlarmRecordLinkPicture view;
    Result r;
    Watch(view, r);
    // The slot lists, downloads and emits before it returns, so the checks below need no waiting.
    view.openPictureSlot(kSource, kTime, kType);
    QCOMPARE(view.Pictures(), QStringList({Base(0) + ".jpg", Base(1) + ".jpg", Base(2) + ".jpg"}));
    // Spelled out in digits because Base() supplies the expected names above and could share a
    // mistake with the view.
    QVERIFY(Base(0).endsWith(QStringLiteral("/12884901889_1767225600_501_0")));
    // The files must decode as images, not merely exist.
    for (const QString& file : view.Pictures())
        QVERIFY(!QImage(file).isNull());
    QCOMPARE(r.count, 1);
    QCOMPARE(r.source, kSource);
    QCOMPARE(r.time, kTime);
    QCOMPARE(r.type, int(kType));
    QVERIFY(r.hasPicture);
    const auto calls = SimControl::CallsOf("AlarmFindAlarmSnapShotURL");
    // The last recorded call shows that the id also reached the service whole, followed by time
    // and type.
    QCOMPARE(calls.back().args, std::to_string(kSource) + "," + std::to_string(kTime) + ",501");
}

// A page holds three pictures. The counts sit around its edges: 3 and 6 fill their last page
// exactly, 4 and 7 spill one picture onto a new one. Buttons pressed at either end must leave the
// page as it is.
void TstAlarmLinkPicture::paging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("states"); // after the load, next, next, previous, previous
    QTest::newRow("1") << 1
                       << QStringList{"Page 1|0,-,-", "Page 1|0,-,-", "Page 1|0,-,-", "Page 1|0,-,-", "Page 1|0,-,-"};
    QTest::newRow("3") << 3
                       << QStringList{"Page 1|0,1,2", "Page 1|0,1,2", "Page 1|0,1,2", "Page 1|0,1,2", "Page 1|0,1,2"};
    QTest::newRow("4") << 4
                       << QStringList{"Page 1|0,1,2", "Page 2|3,-,-", "Page 2|3,-,-", "Page 1|0,1,2", "Page 1|0,1,2"};
    QTest::newRow("6") << 6
                       << QStringList{"Page 1|0,1,2", "Page 2|3,4,5", "Page 2|3,4,5", "Page 1|0,1,2", "Page 1|0,1,2"};
    // Seven pictures make three pages with index 6 alone on the last, so this row alone reaches
    // its final page with the second "next" and page 1 with the second "previous".
    QTest::newRow("7") << 7
                       << QStringList{"Page 1|0,1,2", "Page 2|3,4,5", "Page 3|6,-,-", "Page 2|3,4,5", "Page 1|0,1,2"};
}

void TstAlarmLinkPicture::paging()
{
    QFETCH(int, count);
    QFETCH(QStringList, states);
    ListSnapshots(count);
    AlarmRecordLinkPicture view;
    view.show();
    view.openPictureSlot(kSource, kTime, kType);
    QCOMPARE(view.TotalText(), QStringLiteral("Total %1 image(s)").arg(count));
    auto* prev = view.findChild<QPushButton*>("PrevPage");
    auto* next = view.findChild<QPushButton*>("NextPage");
    // The state after loading comes first, then one per click, five entries as in the rows.
    QStringList seen{State(view)};
    for (QPushButton* button : {next, next, prev, prev}) {
        QTest::mouseClick(button, Qt::LeftButton);
        seen << State(view);
    }
    QCOMPARE(seen, states);
}

void TstAlarmLinkPicture::failedDownload()
{
    ListSnapshots(3);
    // A folder in the way of the second file: its download cannot be written.
    QFile::remove(Base(1) + ".jpg");
    QVERIFY(QDir().mkpath(Base(1) + ".jpg"));
    AlarmRecordLinkPicture view;
    Result r;
    Watch(view, r);
    view.openPictureSlot(kSource, kTime, kType);
    // Removed ahead of the checks: a failing check returns at once and would leave the folder in
    // the way of later tests.
    QDir().rmdir(Base(1) + ".jpg");
    // The gap closes: snapshot 2 moves to list index 1. Cells show list indexes, hence "0,1,-"
    // below, and the total counts the two files that arrived, not the three listed.
    QCOMPARE(view.Pictures(), QStringList({Base(0) + ".jpg", Base(2) + ".jpg"}));
    QCOMPARE(view.TotalText(), QStringLiteral("Total 2 image(s)"));
    QCOMPARE(State(view), QStringLiteral("Page 1|0,1,-"));
    QCOMPARE(r.count, 1);
    QVERIFY(r.hasPicture);
    RunTimersDueWithin(10);
    // One lost picture among several raises no notice.
    m_notices->Settle(0);
    QVERIFY(m_notices->types.isEmpty());
}

// Codes 2057 and 20 both mean an alarm without pictures: the view still answers, with hasPicture
// false. Another code is a refusal, which shows its error text and sends no answer.
void TstAlarmLinkPicture::refusals_data()
{
    QTest::addColumn<int>("forced"); // 0: the stand-in's own answer for an alarm without pictures
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("noticeType");
    QTest::addColumn<QString>("text");
    QTest::newRow("no picture 2057") << 0 << true << 1 << "No image.";
    QTest::newRow("no picture 20") << 20 << true << 1 << "No image.";
    // The text is looked up while the rows are built, which Qt Test does before init() runs, so it
    // has to be available without a site.
    QTest::newRow("refused") << 5023 << false << 0 << TxtErrCode::GetInstance()->GetErrorText(5023);
}

void TstAlarmLinkPicture::refusals()
{
    QFETCH(int, forced);
    QFETCH(bool, answered);
    QFETCH(int, noticeType);
    QFETCH(QString, text);
    ListSnapshots(2);
    AlarmRecordLinkPicture view;
    Result r;
    Watch(view, r);
    // A successful opening comes first, so that the empty view at the end proves the old pictures
    // were cleared.
    view.openPictureSlot(kSource, kTime, kType);
    QCOMPARE(view.Pictures().size(), 2);
    // Set up only now, as a forced result or an empty list before the first opening would spoil
    // it.
    if (forced)
        SimControl::ForceResult("AlarmFindAlarmSnapShotURL", forced, 1);
    else
        ListSnapshots(0);
    view.openPictureSlot(kSource, kTime, kType);
    QCOMPARE(r.count, answered ? 2 : 1);
    // An answered case ends with a second signal saying false; after a refusal r still holds true
    // from the first opening.
    QVERIFY(r.hasPicture == !answered);
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>({noticeType}));
    QCOMPARE(m_notices->texts, QStringList(text));
    QCOMPARE(view.TotalText(), QStringLiteral("Total 0 image(s)"));
    QCOMPARE(State(view), QStringLiteral("Page 1|-,-,-"));
}

void TstAlarmLinkPicture::resetAndHighlight()
{
    ListSnapshots(4);
    AlarmRecordLinkAction panel;
    // The view belongs to the panel, so the panel's reset signal can be tried on it further down.
    AlarmRecordLinkPicture& view = *panel.PictureTab();
    panel.resize(350, 572);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    view.openPictureSlot(kSource, kTime, kType);
    const QString normal = "#PictureFrame{border:1px solid #666666;}";
    const QString selected = "#PictureFrame{border:2px solid #ff9933;}";
    // The press alone selects; no release is sent.
    QTest::mousePress(view.Cell(2), Qt::LeftButton);
    QCOMPARE(view.Cell(2)->styleSheet(), selected);
    view.SetSelWin(1);
    QCOMPARE(view.Cell(1)->styleSheet(), selected);
    QCOMPARE(view.Cell(2)->styleSheet(), normal);
    // Cells are numbered 0 to 2, so these are the first values outside on both sides. They are
    // logged and the highlight stays put.
    for (int bad : {3, -1}) {
        view.SetSelWin(bad);
        QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid win [%1]").arg(bad)));
    }
    QCOMPARE(view.Cell(1)->styleSheet(), selected);
    // Paging keeps the highlight.
    view.NextPageBtnClickedSlot();
    QCOMPARE(view.Cell(1)->styleSheet(), selected);

    // Reset goes further than paging: it also takes the highlight away and returns to page 1.
    emit panel.ResetCtrlSignal();
    QCOMPARE(view.TotalText(), QStringLiteral("Total 0 image(s)"));
    QCOMPARE(view.PageText(), QStringLiteral("Page 1"));
    QCOMPARE(State(view), QStringLiteral("Page 1|-,-,-"));
    QVERIFY(view.Pictures().isEmpty());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(view.Cell(i)->styleSheet(), normal);
}

void TstAlarmLinkPicture::linkActionRelays()
{
    ListSnapshots(1);
    AlarmRecordLinkAction panel;
    auto* tabs = panel.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Image"));
    QCOMPARE(tabs->widget(0), panel.PictureTab());
    int answers = 0;
    // A failing check inside the lambda returns from the lambda before the count goes up, so it
    // would also show as a wrong number of answers.
    connect(&panel, &AlarmRecordLinkAction::openPictureResultSignal, this,
        [&answers](long long source, N_TIME_T, ALARM_TYPE_E, bool has) {
            QCOMPARE(source, kSource);
            QVERIFY(has);
            ++answers;
        });
    emit panel.openPictureSignal(kSource, kTime, kType);
    QCOMPARE(answers, 1);
    QCOMPARE(panel.PictureTab()->Pictures().size(), 1);
    // A refused query must not reach the panel's listeners, so the count stays at 1.
    SimControl::ForceResult("AlarmFindAlarmSnapShotURL", 5023, 1);
    emit panel.openPictureSignal(kSource, kTime, kType);
    QCOMPARE(answers, 1);
}

// Two views share the one folder of this process; it goes when the program ends, and a
// "temp" folder beside the program is never touched.
void TstAlarmLinkPicture::tempFolder()
{
    const QString probe = qEnvironmentVariable(kProbeEnv);
    // Child's role: started by the parent below with the variable set, it opens two views, reports
    // the folder's path and returns. The folder has to vanish when that process ends, which only
    // the parent can observe.
    if (!probe.isEmpty()) {
        ListSnapshots(2);
        // On the heap so that it can be deleted while the second view lives; the shared folder and
        // its files must survive that.
        auto* first = new AlarmRecordLinkPicture;
        AlarmRecordLinkPicture second;
        first->openPictureSlot(kSource, kTime, kType);
        second.openPictureSlot(kSource, kTime, kType);
        delete first;
        for (const QString& file : second.Pictures())
            QVERIFY(QFile::exists(file));
        QFile out(probe);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(AlarmRecordLinkPicture::TempFolder().toUtf8());
        return;
    }
    const QString beside = QString::fromStdString(CCommonUtil::GetModulePath()) + "temp";
    // Noted before mkpath, so that only a folder made here is removed again.
    const bool made = !QFileInfo::exists(beside);
    QVERIFY(QDir().mkpath(beside));
    QFile marker(beside + "/keep.txt");
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("mine");
    marker.close();
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment more;
    more.insert(kProbeEnv, dir.path() + "/probe.txt");
    // Passing the function's name makes Qt Test run this one test in the child.
    SecondProgram::Start(child, {"tempFolder"}, QString(), more);
    QVERIFY(SecondProgram::WaitExit(child));
    const bool childPassed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    QFile out(dir.path() + "/probe.txt");
    const bool probed = out.open(QIODevice::ReadOnly);
    const QString folder = QString::fromUtf8(out.readAll());
    // Results are gathered and the marker removed before anything is verified, as a failing
    // QVERIFY returns at once and would skip the tidying up.
    const bool markerKept = QFile::exists(beside + "/keep.txt");
    QFile::remove(beside + "/keep.txt");
    if (made)
        QDir().rmdir(beside);
    // Prints the child's own output, without which a failure in there could not be traced.
    QVERIFY2(childPassed, child.readAllStandardOutput().constData());
    QVERIFY(probed);
    // An empty path would pass the two checks that follow without proving anything.
    QVERIFY(!folder.isEmpty());
    QVERIFY(!folder.startsWith(QString::fromStdString(CCommonUtil::GetModulePath())));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(markerKept);
}

HALVERN_TEST_MAIN(TstAlarmLinkPicture)
#include "tst_alarm_link_picture.moc"
} // namespace tst_alarm_link_picture
