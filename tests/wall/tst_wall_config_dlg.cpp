// The add/edit wall dialog on the stand-in: opening and default names, the resolution
// list and choice, the size dialog, saving with its refusals and the windows and LEDs
// of the edited wall, Cancel.
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "client_codes.h"
#include "custom_check.h"
#include "decoder_panel.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "wall_binding_fixture.h"
#include "wall_cfg_pane.h"
#include "wall_config_dlg.h"
#include "wall_config_fixture.h"
#include "wall_info.h"
#include "wall_wnd.h"

namespace tst_wall_config_dlg {

using namespace WallConfigFixture;

namespace {

// Ids of the walls and the KVJ device that a fresh TestSite already holds. They are ids and not
// wall types: each test passes the matching VIDEO_WALL_ type to the dialog itself.
const WALL_ID kDcWall = 1;
const WALL_ID kPzWall = 2;
const WALL_ID kCardWall = 3;
const DEV_ID kKvj = 23;

template <class T> T* Child(QWidget& dlg, const char* name)
{
    // The lookup needs both the object name and the type T, so a widget of another class under
    // this name also counts as missing. Callers use the result directly, and the warning tells
    // which name was not found.
    T* w = dlg.findChild<T*>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

WallWnd* Grid(QWidget& dlg)
{
    return Child<WallWnd>(dlg, "wallwnd_background");
}

QComboBox* Resolutions(QWidget& dlg)
{
    return Child<QComboBox>(dlg, "cbxResolution");
}

// Reads the format codes in list order, so comparing the result checks the order of the entries as
// well as which ones are offered.
QList<int> Codes(QWidget& dlg)
{
    QList<int> out;
    for (int i = 0; i < Resolutions(dlg)->count(); ++i)
        out << Resolutions(dlg)->itemData(i).toInt();
    return out;
}

// The operator picks a format in the combo.
void Choose(QWidget& dlg, int code)
{
    const int index = Resolutions(dlg)->findData(code);
    // A format that is not in the list gives -1 here. The check leaves only this helper and not
    // the calling test, which is then already marked as failed.
    QVERIFY(index >= 0);
    Resolutions(dlg)->setCurrentIndex(index);
    // QComboBox emits activated for a user's choice only and not for setCurrentIndex, so the
    // signal is sent by hand to run what a real pick would run.
    emit Resolutions(dlg)->activated(index);
}

// Bindings as "screen:device.number", by screen.
QStringList Binds(const std::map<long long, CVideoWallBindInfo>& binds)
{
    QStringList out;
    // The low 32 bits of a channel id hold the device and the high 32 bits the output number.
    // MakeChnId(20, 7) on screen 3 therefore prints as "3:20.7". The map is sorted by screen, so
    // the strings are too.
    for (const auto& b : binds)
        out << QStringLiteral("%1:%2.%3").arg(b.first).arg(b.second.lOutChn & 0xFFFFFFFF).arg(b.second.lOutChn >> 32);
    return out;
}

QStringList GridBinds(QWidget& dlg)
{
    // Takes the bindings from the grid and not from the store, so unsaved changes show. The copy
    // into a map keyed by long long lets Binds format both these and the mapBind of a stored wall,
    // which makes the two lists comparable.
    std::map<qint64, CVideoWallBindInfo> binds;
    Grid(dlg)->GetBindInfo(binds);
    return Binds(std::map<long long, CVideoWallBindInfo>(binds.begin(), binds.end()));
}

void Ok(QWidget& dlg)
{
    // The click is delivered before mouseClick returns, so a test can read dlg.result() and the
    // call log straight afterwards.
    QTest::mouseClick(Child<QPushButton>(dlg, "btnOk"), Qt::LeftButton);
}

CVideoWallInfo Stored(WALL_ID wall)
{
    CVideoWallInfo info;
    // Asks the service afresh and so shows what was really saved, whatever an open dialog holds.
    // The result code is dropped: for a failed read the caller gets info as the call left it.
    Svc()->VideoWallGetWall(wall, info);
    return info;
}

int LedCount(WALL_ID wall)
{
    std::list<CVideoWallLEDBean> leds;
    Svc()->VideoWallGetLEDList(wall, leds);
    return int(leds.size());
}

void AddLed(WALL_ID wall)
{
    CVideoWallLEDBean led;
    led.nRight = 5000;
    led.nBottom = 2000;
    led.strText = "Notice";
    // A failure here returns from this helper only. editPzSaved therefore checks the LED count
    // again before it relies on the LED being there.
    QCOMPARE(Svc()->VideoWallAddLED(wall, led), 0);
}

// Index in the call log of the first call of op at or after from; -1 when none.
int CallIndex(const char* op, int from = 0)
{
    const auto calls = SimControl::Calls();
    for (int i = from; i < int(calls.size()); ++i)
        if (calls[i].name == op)
            return i;
    // The tests compare this with the index of the edit call, which they first check to be 0 or
    // more. A call that was not made gives -1 and so fails a "later than the edit" check.
    return -1;
}

void AddNamedWall(const QString& name)
{
    // Goes straight to the service without a dialog and binds no outputs, since the wall is needed
    // only to occupy its name.
    CVideoWallInfo wall;
    wall.nWallType = VIDEO_WALL_DC;
    wall.lDecDevId = 20;
    wall.strName = name.toStdString();
    QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
}

// Wall events (group 7) as they arrive on the library's thread.
class WallEvents : public IObserver<CEventBean>
{
public:
    WallEvents() { Svc()->AttachServiceEvent(this, SvcEvent::Walls::kGroup); }
    // A destructor body runs before the members are destroyed, so m_mutex and m_seen still exist
    // while the observer is being detached.
    ~WallEvents() override { Svc()->DetachServiceEvent(this, std::list<int>{SvcEvent::Walls::kGroup}); }
    using IObserver<CEventBean>::Update;
    void Update(CEventBean* event) override
    {
        // Seen reads the list from the test's thread, so both sides take this lock. Only the type
        // and w1 are kept, and the checks are left to the test's thread.
        QMutexLocker lock(&m_mutex);
        m_seen << qMakePair(event->nType, qlonglong(event->w1));
    }
    // Tells whether this exact pair has arrived so far and does not wait. Flush the service's
    // events first, or an event still on its way is missed.
    bool Seen(int type, qlonglong w1)
    {
        QMutexLocker lock(&m_mutex);
        return m_seen.contains(qMakePair(type, w1));
    }

private:
    QMutex m_mutex;
    QList<QPair<int, qlonglong>> m_seen;
};

void Settle()
{
    // The order matters: the events are delivered first, so that timers started while handling
    // them are among those run next.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    RunTimersDueWithin(10);
}

} // namespace

// QtTest runs init and cleanup around each test function and each data row, so every run has its
// own logged-in site. Walls that one test adds, renames or deletes do not reach the next.
class TstWallConfigDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultName_data();
    void defaultName();
    void addPzWall();
    void editOpening_data();
    void editOpening();

    void dcResolutionRebinds();
    void pzResolutionKeepsBinds();
    void ledSizesLowered();
    void sizeDialog_data();
    void sizeDialog();
    void eventKeepsKvjResolutions();
    void dragOutputToScreen();

    void okRefusals();
    void addStoresWall();
    void addCardWallMakesWindows();
    void editNameTaken();
    void editPzRefused();
    void editPzSaved();
    void editCardWritesWindows();
    void editDcKeepsWindows();
    void cancelWritesNothing();

private:
    // Held by pointer so that cleanup can end them after each run. This test object itself lives
    // through all the tests, and plain members would carry state from one to the next.
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Notices> m_notices;
};

void TstWallConfigDlg::init()
{
    m_site = std::make_unique<TestSite>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = std::make_unique<Notices>();
    // Qt looks up argument types of queued signals by the name spelled in the signature, so the
    // alias names have to be registered too. Repeating this for each test does no harm.
    qRegisterMetaType<qlonglong>("DEV_ID");
    qRegisterMetaType<qlonglong>("CHN_ID");
}

void TstWallConfigDlg::cleanup()
{
    // The runner set in sizeDialog captures locals of that test by reference, so it must not
    // outlive it. QtTest calls cleanup after a failed test as well, which makes this the place to
    // drop it.
    WallConfigDlg::SetSizeDialogRunner(nullptr);
    // Without this the error that editPzRefused forces on VideoWallEditWall could still be in
    // force when a later test saves a wall.
    SimControl::ClearForced();
    // Released in the reverse order of init, so the site goes last, after the helpers that were
    // created on top of it.
    m_notices.reset();
    m_dir.reset();
    m_site.reset();
}

// ---- opening ----------------------------------------------------------------------------

void TstWallConfigDlg::defaultName_data()
{
    // The number of walls named "Video Wall 1" upwards that exist before the dialog opens. With
    // two taken the first free number is 3; with 1 to 20 taken the name field stays empty.
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("name");
    QTest::newRow("none taken") << 0 << QStringLiteral("Video Wall 1");
    QTest::newRow("two taken") << 2 << QStringLiteral("Video Wall 3");
    QTest::newRow("all taken") << 20 << QString();
}

void TstWallConfigDlg::defaultName()
{
    QFETCH(int, taken);
    QFETCH(QString, name);
    // The walls must exist before the dialog is built, because it picks its default name while
    // opening.
    for (int n = 1; n <= taken; ++n)
        AddNamedWall(QStringLiteral("Video Wall %1").arg(n));
    // A wall id of -1 opens the dialog for a new wall; the edit tests pass the id of an existing
    // one.
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, -1);
    QCOMPARE(Child<QLineEdit>(dlg, "oNameEdit")->text(), name);
    QCOMPARE(Child<QLabel>(dlg, "labelRow")->text(), QStringLiteral("2"));
    QCOMPARE(Child<QLabel>(dlg, "labelColumn")->text(), QStringLiteral("2"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Video Wall  Info"));
    // A new DC wall: the online DC decoders' formats, none chosen, nothing bound.
    QCOMPARE(Codes(dlg), QList<int>({1, 2, 3, 8, 12, 13, 20, 21, 24, 25}));
    QCOMPARE(Resolutions(dlg)->currentIndex(), -1);
    QVERIFY(GridBinds(dlg).isEmpty());
    // The dialog is not shown in this test, so isVisible would be false for every child. isHidden
    // tells whether the button itself was hidden.
    QVERIFY(!Child<QPushButton>(dlg, "ScenebtnEdit")->isHidden());
}

void TstWallConfigDlg::addPzWall()
{
    WallConfigDlg dlg(VIDEO_WALL_PZ, 0, -1);
    // KVJ-1 drives one wall of four: first in the list, its 9 outputs give 3 x 3.
    auto* kvjs = Child<QComboBox>(dlg, "cbxDevType");
    QCOMPARE(kvjs->currentData().toLongLong(), kKvj);
    QVERIFY(kvjs->isEnabled());
    QCOMPARE(Child<QLabel>(dlg, "labelRow")->text(), QStringLiteral("3"));
    QCOMPARE(Child<QLabel>(dlg, "labelColumn")->text(), QStringLiteral("3"));
    QCOMPARE(Codes(dlg), QList<int>({1, 2, 3, 8, 12, 13, 20, 21, 24, 25}));
    // Unlike a new DC wall, which opens with no format chosen, the PZ wall starts with format 20
    // selected.
    QCOMPARE(Resolutions(dlg)->currentData().toInt(), 20);
    QCOMPARE(dlg.GetWallInfo().lDecDevId, kKvj);
    // KVJ-1's outputs all drive the demo PZ wall, so none is free to bind.
    QVERIFY(GridBinds(dlg).isEmpty());
    QVERIFY(!Child<QPushButton>(dlg, "ScenebtnEdit")->isHidden());

    // Once that wall is gone, a new wall binds them at once, whatever the check box says.
    std::list<CBatchTaskResult> gone{CBatchTaskResult(kPzWall, 0)};
    QCOMPARE(Svc()->VideoWallDelWall(gone), 0);
    // A second dialog is opened because the bindings are made during opening; the first one was
    // built while the outputs were still in use.
    WallConfigDlg fresh(VIDEO_WALL_PZ, 0, -1);
    QStringList binds;
    for (int n = 1; n <= 9; ++n)
        binds << QStringLiteral("%1:23.%1").arg(n);
    QCOMPARE(GridBinds(fresh), binds);
}

void TstWallConfigDlg::editOpening_data()
{
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<int>("type");
    // Whether the button for the size dialog is offered. When editing, only the DC wall shows it,
    // while a new PZ wall has it as well.
    QTest::addColumn<bool>("sizeShown");
    // Expected splices as "row,column rowsxcolumns" of the first cell. "0,0 1x2" is screens 1 and
    // 2 of the card wall joined side by side.
    QTest::addColumn<QStringList>("splices");
    QTest::newRow("dc") << qlonglong(kDcWall) << int(VIDEO_WALL_DC) << true << QStringList();
    QTest::newRow("pz") << qlonglong(kPzWall) << int(VIDEO_WALL_PZ) << false << QStringList();
    QTest::newRow("card") << qlonglong(kCardWall) << int(VIDEO_WALL_CARD) << false << QStringList({"0,0 1x2"});
}

void TstWallConfigDlg::editOpening()
{
    QFETCH(qlonglong, wall);
    QFETCH(int, type);
    QFETCH(bool, sizeShown);
    QFETCH(QStringList, splices);
    WallConfigDlg dlg(type, 0, wall);
    const CVideoWallInfo stored = Stored(wall);
    QCOMPARE(Child<QLineEdit>(dlg, "oNameEdit")->text(), QString::fromStdString(stored.strName));
    QCOMPARE(Child<QLabel>(dlg, "labelRow")->text(), QString::number(stored.nRows));
    QCOMPARE(Resolutions(dlg)->currentData().toInt(), stored.nOutFormat);
    QCOMPARE(GridBinds(dlg), Binds(stored.mapBind));
    QCOMPARE(!Child<QPushButton>(dlg, "ScenebtnEdit")->isHidden(), sizeShown);
    QStringList spliced;
    for (int r = 0; r < stored.nRows; ++r)
        for (int c = 0; c < stored.nCols; ++c) {
            const WallCfgPane* cell = Grid(dlg)->Cell(r, c);
            // Only a cell that holds a list of spliced screens is reported, so the pair must
            // appear once, under its first screen. The null check allows for a position without a
            // cell of its own.
            if (cell && !cell->m_lstSpliced.isEmpty())
                spliced << QStringLiteral("%1,%2 %3x%4").arg(r).arg(c).arg(cell->m_nRowSpan).arg(cell->m_nColSpan);
        }
    QCOMPARE(spliced, splices);
    if (type == VIDEO_WALL_PZ) {
        auto* kvjs = Child<QComboBox>(dlg, "cbxDevType");
        QVERIFY(!kvjs->isEnabled());
        QCOMPARE(kvjs->currentData().toLongLong(), kKvj);
    }
    // Opening wrote nothing.
    QCOMPARE(SimControl::CallsOf("VideoWallEditWall").size(), size_t(0));
}

// ---- resolution and size ----------------------------------------------------------------

void TstWallConfigDlg::dcResolutionRebinds()
{
    // Outputs 1 and 2 offer only format 20, output 3 offers 2 and 20, and outputs 4 and 5 only 2.
    // Format 20 thus fits outputs 1 to 3 and format 2 fits 3 to 5, so the fourth screen of the 2 x
    // 2 grid stays unbound either way.
    QVERIFY(LoadDecoders(*m_dir, {Decoder(20, "DecA", 4, 0, {"[20]x2", "[2, 20]x1", "[2]x2"})}));
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, -1);
    QCOMPARE(Codes(dlg), QList<int>({2, 20}));
    Choose(dlg, 20);
    QCOMPARE(GridBinds(dlg), QStringList({"1:20.1", "2:20.2", "3:20.3"}));
    Choose(dlg, 2);
    QCOMPARE(GridBinds(dlg), QStringList({"1:20.3", "2:20.4", "3:20.5"}));
    // Without auto-bind another resolution only unbinds.
    Child<CustomCheck>(dlg, "cbAutoBind")->SetChecked(false);
    Choose(dlg, 20);
    QVERIFY(GridBinds(dlg).isEmpty());
    // The new format is taken over even though no output was bound to it.
    QCOMPARE(Grid(dlg)->GetWallInfo().nOutFormat, 20);
}

void TstWallConfigDlg::pzResolutionKeepsBinds()
{
    WallConfigDlg dlg(VIDEO_WALL_PZ, 0, kPzWall);
    const QStringList before = GridBinds(dlg);
    // Guards the comparison below: two empty lists would be equal and prove nothing.
    QVERIFY(!before.isEmpty());
    Choose(dlg, 2);
    QCOMPARE(GridBinds(dlg), before);
    QCOMPARE(Grid(dlg)->GetWallInfo().nOutFormat, 2);
}

void TstWallConfigDlg::ledSizesLowered()
{
    // The runner takes the place of running the size dialog modally: it gets the dialog already
    // built, fills in its fields as an operator would and returns the dialog's result.
    WallConfigDlg::SetSizeDialogRunner([](WallInfo& size) {
        size.findChild<CustomCheck*>(QStringLiteral("cbLed"))->SetChecked(true);
        size.findChild<QLineEdit*>(QStringLiteral("oRow"))->setText(QStringLiteral("3"));
        size.findChild<QLineEdit*>(QStringLiteral("oCol"))->setText(QStringLiteral("3"));
        size.findChild<QLineEdit*>(QStringLiteral("oLedWidth"))->setText(QStringLiteral("1600"));
        size.findChild<QLineEdit*>(QStringLiteral("oLedHeight"))->setText(QStringLiteral("1000"));
        size.findChild<QLineEdit*>(QStringLiteral("oSpecWidth"))->setText(QStringLiteral("800"));
        size.findChild<QLineEdit*>(QStringLiteral("oSpecHeight"))->setText(QStringLiteral("600"));
        return int(QDialog::Accepted);
    });
    WallConfigDlg dlg(VIDEO_WALL_PZ, 0, -1);
    QTest::mouseClick(Child<QPushButton>(dlg, "ScenebtnEdit"), Qt::LeftButton);
    QCOMPARE(dlg.GetWallInfo().nLedPitch, 1);
    const QStringList binds = GridBinds(dlg);
    // Each size is cut to the format only where it is larger. Width 1600 becomes 1024 and height
    // 1000 becomes 768, while the last column's 800 and the last row's 600 already fit and stay.
    Choose(dlg, 2); // 1024 x 768
    const CVideoWallInfo& info = dlg.GetWallInfo();
    QCOMPARE(info.nLedWidth, 1024);
    QCOMPARE(info.nLedHeight, 768);
    QCOMPARE(info.nLastColWidth, 800);
    QCOMPARE(info.nLastRowHeight, 600);
    QCOMPARE(info.nOutFormat, 2);
    QCOMPARE(GridBinds(dlg), binds);
    // Sizes already below the format stay, and the grid is not rebuilt.
    Choose(dlg, 12); // 1600 x 1200
    QCOMPARE(dlg.GetWallInfo().nLedWidth, 1024);
    QCOMPARE(dlg.GetWallInfo().nOutFormat, 2);
}

void TstWallConfigDlg::sizeDialog_data()
{
    // The runner types 1 x 3 over the 2 x 2 grid in each row. Accepting rebinds the three screens
    // with auto-bind on and leaves them unbound with it off; cancelling keeps the old grid and its
    // bindings.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("autoBind");
    QTest::newRow("accepted, auto-bind") << true << true;
    QTest::newRow("accepted") << true << false;
    QTest::newRow("cancelled") << false << true;
}

void TstWallConfigDlg::sizeDialog()
{
    QFETCH(bool, accepted);
    QFETCH(bool, autoBind);
    // Six outputs with one common format are enough for both the 2 x 2 and the 1 x 3 grid, so a
    // missing binding cannot come from a lack of outputs.
    QVERIFY(LoadDecoders(*m_dir, {Decoder(20, "DecA", 4, 0, {"[20]x6"})}));
    int runs = 0;
    WallConfigDlg::SetSizeDialogRunner([&](WallInfo& size) {
        ++runs;
        size.findChild<QLineEdit*>(QStringLiteral("oRow"))->setText(QStringLiteral("1"));
        size.findChild<QLineEdit*>(QStringLiteral("oCol"))->setText(QStringLiteral("3"));
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, -1);
    Choose(dlg, 20);
    QCOMPARE(GridBinds(dlg), QStringList({"1:20.1", "2:20.2", "3:20.3", "4:20.4"}));
    // Set only after the format was chosen, so that each data row starts from the same four
    // bindings and the switch affects the resize alone.
    Child<CustomCheck>(dlg, "cbAutoBind")->SetChecked(autoBind);
    QTest::mouseClick(Child<QPushButton>(dlg, "ScenebtnEdit"), Qt::LeftButton);
    QCOMPARE(runs, 1);
    if (!accepted) {
        QCOMPARE(Child<QLabel>(dlg, "labelColumn")->text(), QStringLiteral("2"));
        QCOMPARE(GridBinds(dlg), QStringList({"1:20.1", "2:20.2", "3:20.3", "4:20.4"}));
        return;
    }
    QCOMPARE(Child<QLabel>(dlg, "labelRow")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(dlg, "labelColumn")->text(), QStringLiteral("3"));
    QVERIFY(Grid(dlg)->Cell(0, 2));
    // The old second row may be gone or merely hidden; either is accepted, as long as it no longer
    // shows.
    QVERIFY(!Grid(dlg)->Cell(1, 0) || Grid(dlg)->Cell(1, 0)->isHidden());
    QCOMPARE(GridBinds(dlg), autoBind ? QStringList({"1:20.1", "2:20.2", "3:20.3"}) : QStringList());
}

void TstWallConfigDlg::eventKeepsKvjResolutions()
{
    // The DC decoder offers fewer formats than the KVJ device's capability.
    QVERIFY(LoadDecoders(*m_dir, {Decoder(20, "DecA", 4, 0, {"[2, 20]x2"}), Decoder(23, "KVJ", 128, 0, {"[20]x4"})}));
    // The ten formats expected below come from the KVJ device's capability. A refill from the DC
    // decoder would leave only 2 and 20, which is how the test would notice the wrong source.
    WallConfigDlg dlg(VIDEO_WALL_PZ, 0, -1);
    const QList<int> codes = Codes(dlg);
    QCOMPARE(codes, QList<int>({1, 2, 3, 8, 12, 13, 20, 21, 24, 25}));
    // Taken before the event so that a growing count shows the device list was read again. Without
    // that proof an unchanged format list could simply mean that nothing had reacted.
    const int lists = int(SimControl::CallsOf("DevGetDeviceList").size());
    SimControl::RaiseEvent(SvcEvent::Decoders::kGroup, SvcEvent::Decoders::kChanged);
    Settle();
    QTRY_VERIFY_WITH_TIMEOUT(int(SimControl::CallsOf("DevGetDeviceList").size()) > lists, kServiceWaitMs);
    // The count grows as soon as the device list is requested. Settling once more lets the work
    // that follows the request finish before the formats are compared.
    Settle();
    QCOMPARE(Codes(dlg), codes);
    QCOMPARE(Resolutions(dlg)->currentData().toInt(), 20);
}

void TstWallConfigDlg::dragOutputToScreen()
{
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, -1);
    // Switched off before the format is chosen, so choosing it binds nothing and a binding seen
    // later can come only from the drop.
    Child<CustomCheck>(dlg, "cbAutoBind")->SetChecked(false);
    Choose(dlg, 20);
    auto* panel = Child<DecoderPanel>(dlg, "oDecodePanel");
    TreeViewEx* view = PanelFixture::View(panel);
    // Screens are numbered row by row from 1, so row 1, column 0 of the 2 x 2 grid is screen 3,
    // the "3" in the binding expected below.
    WallCfgPane* target = Grid(dlg)->Cell(1, 0);
    // Handed to StartDrag in place of a real drag, which would wait for mouse input in its own
    // event loop. It sends the target the same kind of events that Qt would.
    const auto dropOn = [target](QMimeData* data, const QPixmap&) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Qt drops only on a widget that accepted the drag, so a refused enter event ends the
        // attempt here. That is the check which keeps a whole decoder from binding.
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        }
        // This function owns the data. Both events only point to it, so it is deleted after the
        // last of them has been handled.
        delete data;
    };
    // A decoder does not bind; its output does, and its mark appears at once (outputs 1 to 4
    // drive the demo DC wall).
    view->setCurrentIndex(PanelFixture::IndexOf(panel, 20, TREE_NODE_DEVICE));
    view->StartDrag(dropOn);
    QVERIFY(GridBinds(dlg).isEmpty());
    view->setCurrentIndex(PanelFixture::IndexOf(panel, MakeChnId(20, 7), TREE_NODE_CHN_DECODER));
    view->StartDrag(dropOn);
    QCOMPARE(GridBinds(dlg), QStringList({"3:20.7"}));
    // The filter keeps the marked lines only: outputs 1 to 4 from the stored DC wall, and output 7
    // from this dialog although it is not saved yet.
    QCOMPARE(TreeLines(panel).filter(QStringLiteral("*")),
        QStringList({"  20.1*", "  20.2*", "  20.3*", "  20.4*", "  20.7*"}));
}

// ---- saving ----------------------------------------------------------------------------

void TstWallConfigDlg::okRefusals()
{
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, -1);
    Child<CustomCheck>(dlg, "cbAutoBind")->SetChecked(false);
    // Each press finds one obstacle fewer, which also fixes the order of the checks. The first
    // lacks a format and bindings and reports the format; the second lacks a name and bindings and
    // reports the name; the third lacks only the bindings.
    Ok(dlg);
    Child<QLineEdit>(dlg, "oNameEdit")->clear();
    Choose(dlg, 20);
    Ok(dlg);
    Child<QLineEdit>(dlg, "oNameEdit")->setText(QStringLiteral("New"));
    Ok(dlg);
    m_notices->Settle(3);
    QCOMPARE(m_notices->texts,
        QStringList(
            {"Please select resolution.", "Please enter the video wall name.", "Please bind decoding channel(s)."}));
    QCOMPARE(m_notices->types, QList<int>({0, 0, 0}));
    QCOMPARE(SimControl::CallsOf("VideoWallAddWall").size(), size_t(0));
    // Still the initial result: a refusal leaves the dialog open for the operator to correct the
    // input.
    QCOMPARE(dlg.result(), 0);
}

void TstWallConfigDlg::addStoresWall()
{
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, -1);
    Choose(dlg, 2);
    const QStringList binds = GridBinds(dlg);
    // Outputs 1 to 4 already drive the demo DC wall, so auto-bind starts with output 5.
    QCOMPARE(binds, QStringList({"1:20.5", "2:20.6", "3:20.7", "4:20.8"}));
    Child<QLineEdit>(dlg, "oNameEdit")->setText(QStringLiteral("Lobby wall"));
    // Attached before the save, as an event raised earlier than the attach would be missed.
    WallEvents events;
    Ok(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The dialog was opened with -1, so a positive id shows that it took over the one given to the
    // new wall.
    const WALL_ID id = dlg.GetWallInfo().lWallId;
    QVERIFY(id > 0);
    const CVideoWallInfo stored = Stored(id);
    QCOMPARE(QString::fromStdString(stored.strName), QStringLiteral("Lobby wall"));
    QCOMPARE(stored.nOutFormat, 2);
    QCOMPARE(stored.nRows, 2);
    QCOMPARE(Binds(stored.mapBind), binds);
    QVERIFY(stored.mapScreenFmt.empty());
    // A DC wall's windows are not made from the grid.
    QVERIFY(StoredWindows(id).isEmpty());
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QVERIFY(events.Seen(SvcEvent::Walls::kWalls, id));
    const auto adds = SimControl::CallsOf("VideoWallAddWall");
    QCOMPARE(adds.size(), size_t(1));
    QCOMPARE(adds.front().result, 0);
}

void TstWallConfigDlg::addCardWallMakesWindows()
{
    // Free the card of the demo card wall first.
    std::list<CBatchTaskResult> gone{CBatchTaskResult(kCardWall, 0)};
    QCOMPARE(Svc()->VideoWallDelWall(gone), 0);
    WallConfigDlg dlg(VIDEO_WALL_CARD, 0, -1);
    Choose(dlg, 20);
    QCOMPARE(GridBinds(dlg), QStringList({"1:22.1", "2:22.2", "3:22.3", "4:22.4"}));
    Ok(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const WALL_ID id = dlg.GetWallInfo().lWallId;
    QCOMPARE(Stored(id).lDecDevId, DEV_ID(22));
    // Nothing is spliced on the new wall, so each of the four screens gets its own window.
    QCOMPARE(StoredWindows(id).size(), 4);
}

void TstWallConfigDlg::editNameTaken()
{
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, kDcWall);
    Child<QLineEdit>(dlg, "oNameEdit")->setText(QStringLiteral("PZ Wall"));
    // Drops the calls made while opening, so the counts below cover the save alone.
    SimControl::ClearCalls();
    Ok(dlg);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList({"The name already exists."}));
    QCOMPARE(SimControl::CallsOf("VideoWallEditWall").size(), size_t(0));
    // The refusal must come before any window is deleted, or a rejected name would still cost the
    // wall its windows.
    QCOMPARE(SimControl::CallsOf("VideoWallDelSceneWnd").size(), size_t(0));
    QCOMPARE(QString::fromStdString(Stored(kDcWall).strName), QStringLiteral("DC Wall"));
    QCOMPARE(dlg.result(), 0);
}

void TstWallConfigDlg::editPzRefused()
{
    AddLed(kPzWall);
    const QStringList windows = StoredWindows(kPzWall);
    const int leds = LedCount(kPzWall);
    // With no windows to begin with, the later comparison could not show that they survived the
    // refused edit.
    QVERIFY(!windows.isEmpty());
    WallConfigDlg dlg(VIDEO_WALL_PZ, 0, kPzWall);
    // Makes the service refuse the save with this code, and the notice must carry the text
    // registered for the same code. Windows and LEDs have to be intact afterwards, so they may be
    // deleted only once the edit has succeeded.
    SimControl::ForceResult("VideoWallEditWall", 2026);
    Ok(dlg);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(2026)}));
    QCOMPARE(StoredWindows(kPzWall), windows);
    QCOMPARE(LedCount(kPzWall), leds);
    QCOMPARE(dlg.result(), 0);
}

void TstWallConfigDlg::editPzSaved()
{
    AddLed(kPzWall);
    QVERIFY(LedCount(kPzWall) > 0);
    WallConfigDlg dlg(VIDEO_WALL_PZ, 0, kPzWall);
    Child<QLineEdit>(dlg, "oNameEdit")->setText(QStringLiteral("PZ renamed"));
    SimControl::ClearCalls();
    Ok(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(Stored(kPzWall).strName), QStringLiteral("PZ renamed"));
    const int edit = CallIndex("VideoWallEditWall");
    QVERIFY(edit >= 0);
    // CallIndex returns the first call of each name, so an index above edit means that none was
    // made before the edit.
    QVERIFY(CallIndex("VideoWallDelSceneWnd") > edit);
    QVERIFY(CallIndex("VideoWallDelLED") > edit);
    QCOMPARE(LedCount(kPzWall), 0);
    // The PZ wall's windows roam: none are made from the grid.
    QVERIFY(StoredWindows(kPzWall).isEmpty());
}

void TstWallConfigDlg::editCardWritesWindows()
{
    WallConfigDlg dlg(VIDEO_WALL_CARD, 0, kCardWall);
    SimControl::ClearCalls();
    Ok(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const int edit = CallIndex("VideoWallEditWall");
    QVERIFY(edit >= 0);
    QVERIFY(CallIndex("VideoWallAddSceneWnds") > edit);
    // The spliced pair and the two single screens, each on its first screen's output.
    QStringList windows = StoredWindows(kCardWall);
    for (QString& w : windows)
        w = w.section(QLatin1Char(' '), 1);
    windows.sort();
    // The wall spans 20160 units each way, so one screen of the 2 x 2 grid is 10080. The spliced
    // pair fills the whole top half on output 1, screens 3 and 4 use outputs 3 and 4, and output 2
    // gets no window of its own.
    QCOMPARE(windows,
        QStringList({QStringLiteral("0,0,20160,10080 %1").arg(MakeChnId(22, 1)),
            QStringLiteral("0,10080,10080,20160 %1").arg(MakeChnId(22, 3)),
            QStringLiteral("10080,10080,20160,20160 %1").arg(MakeChnId(22, 4))}));
}

void TstWallConfigDlg::editDcKeepsWindows()
{
    CVideoWallInfo wall = Stored(kDcWall);
    // Gives screen 2 its own format through the service, since the dialog must hand back a setting
    // that this test does not touch in it.
    wall.mapScreenFmt[2] = 13;
    QCOMPARE(Svc()->VideoWallEditWall(wall), 0);
    const QStringList windows = StoredWindows(kDcWall);
    const int leds = LedCount(kDcWall);
    WallConfigDlg dlg(VIDEO_WALL_DC, 0, kDcWall);
    Ok(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(StoredWindows(kDcWall), windows);
    QCOMPARE(LedCount(kDcWall), leds);
    // The per-screen format goes back with the bindings.
    const CVideoWallInfo stored = Stored(kDcWall);
    QCOMPARE(stored.mapScreenFmt, (std::map<long long, int>{{2, 13}}));
    QCOMPARE(Binds(stored.mapBind), Binds(wall.mapBind));
}

void TstWallConfigDlg::cancelWritesNothing()
{
    // The first pass leaves by the Cancel button, the second by closing the window. Both must
    // reject and discard the changes.
    for (int way = 0; way < 2; ++way) {
        WallConfigDlg dlg(VIDEO_WALL_CARD, 0, kCardWall);
        // QDialog turns a close into a reject only while it is visible, so the second pass needs
        // the dialog shown.
        dlg.show();
        // Leaves real changes pending, bindings and name, so that a write on the way out would
        // have something to save.
        Grid(dlg)->UnbindAll();
        Child<QLineEdit>(dlg, "oNameEdit")->setText(QStringLiteral("Other"));
        SimControl::ClearCalls();
        if (way == 0)
            QTest::mouseClick(Child<QPushButton>(dlg, "btnCancel"), Qt::LeftButton);
        else
            dlg.close();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // Reading and detaching observers are allowed while the dialog closes. A call of any other
        // name fails the test and is printed.
        for (const auto& call : SimControl::Calls())
            QVERIFY2(call.name.find("VideoWallGet") == 0 || call.name.find("Get") != std::string::npos
                    || call.name.find("Detach") != std::string::npos,
                qPrintable(QString::fromStdString(call.name)));
    }
    QCOMPARE(QString::fromStdString(Stored(kCardWall).strName), QStringLiteral("Card Wall"));
    QCOMPARE(Stored(kCardWall).mapBind.size(), size_t(4));
}

HALVERN_TEST_MAIN(TstWallConfigDlg)
#include "tst_wall_config_dlg.moc"
} // namespace tst_wall_config_dlg
