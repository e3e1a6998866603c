// Home-page module buttons, their tables and the drop areas.
#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include "drop_frame.h"
#include "icon_btn.h"
#include "module_btn.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_module_btn {

namespace {

// Collects every value the signal emits, converted to int so that enum and int signals share one
// list type. The sender doubles as the context object, so the connection ends with it. The lambda
// and the caller share the list, so it can still be read after the sender is gone.
template <typename Sender, typename Signal> QSharedPointer<QList<int>> Record(Sender* sender, Signal signal)
{
    auto seen = QSharedPointer<QList<int>>::create();
    QObject::connect(sender, signal, sender, [seen](auto value) { seen->append(int(value)); });
    return seen;
}

// Delivers one event synchronously and straight to the widget, so hover, press and move handling
// can be tested without showing it. The position is in the widget's own coordinates. Enter and
// Leave ignore the position and the button arguments.
void Send(QWidget* w, QEvent::Type type, QPoint pos = QPoint(), Qt::MouseButton button = Qt::NoButton,
    Qt::MouseButtons buttons = Qt::NoButton)
{
    if (type == QEvent::Enter || type == QEvent::Leave) {
        QEvent e(type);
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    // "button" is the one that caused the event and "buttons" are those held down. A move
    // therefore passes Qt::NoButton first and the held button second.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Answers every title of the module buttons with a long text.
class LongTitles : public QTranslator
{
public:
    // A null string means "no translation here". Qt then falls back to other translators and
    // finally to the source text, so only the Audio title changes.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) == "ModuleBtn" && QByteArray(source) == "Audio")
            return QString("Two-way audio, broadcast and intercom centre");
        return QString();
    }
    // No translation file is loaded, so the base class would report this translator as empty, and
    // installTranslator() would then return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each private slot is one test. A slot whose name ends in _data supplies the rows for the test of
// the same name, and init() runs again before every row.
class TstModuleBtn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void tables_data();
    void tables();
    void invalidModule();
    void buttonsShowTheirModule();
    void noIconStyleForModuleZero();
    void colours();
    void iconBtnWidth();

    void dragData();
    void dragStartsOnlyWhenLeavingVertically();

    void dropFrame_data();
    void dropFrame();
    void buttonDragsReachTheAreas();
    void realDragMovesTheButton();

private:
    // Built together with the test object, so it exists before initTestCase() checks it, and it is
    // shared by all the tests.
    TestSite m_site;
};

void TstModuleBtn::initTestCase()
{
    // A failure here makes QtTest skip all the test functions, so none of them runs on an unusable
    // site.
    QVERIFY(m_site.IsValid());
}

void TstModuleBtn::init()
{
    // Several tests require an empty log or count lines in it, so lines left by an earlier test or
    // row must go first.
    SimControl::ClearLog();
}

void TstModuleBtn::tables_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("description");
    // Expands the short icon name to the full style sheet value: "live" becomes
    // "url(:/pic/control_panel/live.png)". An empty icon name stays an empty string, which is what
    // ModuleIcon() has to return for a module without a picture.
    auto row = [](int module, const char* name, const char* icon, const char* description) {
        QTest::addRow("%d", module) << module << QString(name)
                                    << (*icon ? QString("url(:/pic/control_panel/%1.png)").arg(icon) : QString())
                                    << QString(description);
    };
    row(0, "Control Panel", "", "");
    row(1, "Live View", "live", "View live video and manage live view.");
    row(2, "Playback", "playback", "Search for and play back recordings.");
    row(3, "E-map", "map", "Add, edit and delete e-maps.");
    row(4, "PZ Video Wall", "wall", "Use and configure the video wall.");
    row(5, "View", "view", "Add, edit and delete views.");
    row(6, "Alarm Configuration", "alarmcfg", "Configure arming schedules and actions to trigger.");
    row(7, "Alarm Records", "alarmrcd", "View alarms in real time when any exception occurs.");
    row(8, "Client Configuration", "syscfg", "Configure PC client system parameters.");
    row(9, "Sequence Resource", "patrol", "Add, edit and delete sequence resource.");
    row(10, "Audio", "intercom", "Two-way audio and broadcast.");
    row(11, "People Counting", "people_counting", "Count people that entered/left during a certain period.");
    row(12, "Device Management", "device", "Add, edit, delete and configure devices.");
    row(13, "User Management", "user", "Add, edit, delete and configure PC client user rights.");
    row(14, "Recording Schedule", "recplan", "Configure recording schedules.");
    row(15, "Operation Log", "log", "View and export user operation logs.");
}

void TstModuleBtn::tables()
{
    QFETCH(int, module);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(QString, description);
    QCOMPARE(ModuleName(module), name);
    QCOMPARE(ModuleIcon(module), icon);
    QCOMPARE(ModuleDescription(module), description);
    // Module 0 has no picture, so there is no path to load.
    if (!icon.isEmpty()) {
        // Drops the 4 characters of "url(" and the closing bracket. For module 15 the value has 32
        // characters, so mid(4, 27) leaves ":/pic/control_panel/log.png".
        const QString path = icon.mid(4, icon.size() - 5); // inside "url(...)"
        // A pixmap is null when the resource is missing or cannot be decoded, so this catches a
        // table entry whose picture was never added to the resources.
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }
    // A valid number must not be reported as invalid by any of the three lookups, module 0 with
    // its empty texts included.
    QVERIFY(SimControl::LogLines().isEmpty());
}

void TstModuleBtn::invalidModule()
{
    // The nearest numbers on either side of the valid range 0 to 15.
    for (int module : {-1, 16}) {
        SimControl::ClearLog();
        const QString line = QString("L3 Invalid model btn [%1]").arg(module);
        QCOMPARE(ModuleName(module), QString());
        // count() matches whole lines. The total rising from 1 to 3 shows that each of the three
        // lookups reports the bad number exactly once.
        QCOMPARE(SimControl::LogLines().count(line), 1);
        QCOMPARE(ModuleIcon(module), QString());
        QCOMPARE(SimControl::LogLines().count(line), 2);
        QCOMPARE(ModuleDescription(module), QString());
        QCOMPARE(SimControl::LogLines().count(line), 3);
    }
}

void TstModuleBtn::buttonsShowTheirModule()
{
    ModuleBtn big(BTN_PLAYBACK);
    QCOMPARE(big.findChild<QLabel*>("name")->text(), QString("Playback"));
    QCOMPARE(big.findChild<QLabel*>("desc")->text(), QString("Search for and play back recordings."));
    // With mouse tracking on, Qt delivers move events even while no button is held.
    QVERIFY(big.hasMouseTracking());
    const QString style = big.styleSheet();
    const int name = style.indexOf("QLabel#name{font-weight:bold; color: #ffffff;}");
    const int desc = style.indexOf("QLabel#desc{color: #ffffff;}");
    const int icon = style.indexOf("QPushButton #icon{border-image: url(:/pic/control_panel/playback.png);}");
    // Pins the order of the rules as well as their presence. indexOf() gives -1 for a missing
    // rule, and that fails too: name must be 0, desc must be above 0 and icon above desc.
    QVERIFY(name == 0 && desc > name && icon > desc);

    IconBtn small(BTN_USER);
    QCOMPARE(small.findChild<QLabel*>("lblName")->text(), QString("User Management"));
    QVERIFY(small.styleSheet().contains("QPushButton #icon{border-image: url(:/pic/control_panel/user.png);}"));
    QVERIFY(small.hasMouseTracking());
}

// ModuleIcon(0) is empty, so this button has no picture to put in its style sheet. The test checks
// that the other rules still take effect.
void TstModuleBtn::noIconStyleForModuleZero()
{
    ModuleBtn home(BTN_CONTROL_PANEL);
    QCOMPARE(home.findChild<QLabel*>("name")->text(), QString("Control Panel"));
    QCOMPARE(home.findChild<QLabel*>("desc")->text(), QString());
    home.resize(250, 120);
    home.show();
    // Style sheet fonts reach the child labels when the widgets are polished, which happens on
    // showing. The bold check below depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    // The sheet stays readable without a picture: the title keeps its bold rule.
    QVERIFY(home.findChild<QLabel*>("name")->font().bold());
    // Building and showing a button for module 0 counts as normal use and must not log anything.
    QVERIFY(SimControl::LogLines().isEmpty());
}

void TstModuleBtn::colours()
{
    ModuleBtn big(BTN_LIVE);
    QCOMPARE(big.GetColor(ModuleBtnBase::ColorNormal), QColor("#31425b"));
    QCOMPARE(big.GetColor(ModuleBtnBase::ColorHover), QColor(37, 104, 204, 230));
    QCOMPARE(big.GetColor(ModuleBtnBase::ColorPressed), QColor(37, 104, 204, 230));
    IconBtn small(BTN_LIVE);
    // Only the alpha is compared: at 0 the fill is invisible whatever its red, green and blue are.
    QCOMPARE(small.GetColor(ModuleBtnBase::ColorNormal).alpha(), 0);
    QCOMPARE(small.GetColor(ModuleBtnBase::ColorHover), QColor("#5a7091"));
    QCOMPARE(small.GetColor(ModuleBtnBase::ColorPressed), QColor("#4f6381"));

    // Both button kinds run through the same sequence by way of their base class: index 0 at rest,
    // 1 after Enter, 2 after a press and 0 again after Leave.
    for (ModuleBtnBase* button : QList<ModuleBtnBase*>{&big, &small}) {
        QCOMPARE(button->GetColorIndex(), 0);
        Send(button, QEvent::Enter);
        QCOMPARE(button->GetColorIndex(), 1);
        Send(button, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(button->GetColorIndex(), 2);
        // No release handler: the pressed colour stays until the mouse leaves.
        Send(button, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(button->GetColorIndex(), 2);
        Send(button, QEvent::Leave);
        QCOMPARE(button->GetColorIndex(), 0);
    }

    // The fill is painted under the margin around the icon.
    big.resize(250, 120);
    // grab() renders the widget without showing it. The loop above ended with Leave, so the normal
    // colour is the one expected here.
    const QImage image = big.grab().toImage();
    // The point lies 8 pixels from the left edge, at half of the 120 pixel height. rgb() leaves
    // the alpha out of the comparison.
    QCOMPARE(image.pixelColor(8, 60).rgb(), QColor("#31425b").rgb());
}

void TstModuleBtn::iconBtnWidth()
{
    IconBtn shortTitle(BTN_AUDIO);
    // The untranslated title is short, so the lower limit of 80 decides the width.
    QCOMPARE(shortTitle.minimumWidth(), 80);

    LongTitles translator;
    // Installed only while the second button is built, because the title and the width are set in
    // the constructor. Removing it straight afterwards keeps the long title out of the other
    // tests.
    QCoreApplication::installTranslator(&translator);
    IconBtn longTitle(BTN_AUDIO);
    QCoreApplication::removeTranslator(&translator);
    const QString title = longTitle.findChild<QLabel*>("lblName")->text();
    QCOMPARE(title, QString("Two-way audio, broadcast and intercom centre"));
    QFont font = longTitle.font();
    font.setPixelSize(12);
    // The width follows the title as measured in the button's font at 12 pixels, plus 10. A title
    // 250 pixels wide would need a minimum of 260.
    QCOMPARE(longTitle.minimumWidth(), QFontMetrics(font).horizontalAdvance(title) + 10);
    // Makes sure the title really is far wider than the limit of 80, so the check above covers the
    // branch for long titles.
    QVERIFY(longTitle.minimumWidth() > 200);
}

// Checks the contract between a dragged button and DropFrame: "type" holds the object name of the
// area the button sits in and "id" holds the module number.
void TstModuleBtn::dragData()
{
    DropFrame normal;
    normal.setObjectName("NormalCentralFrameBg");
    DropFrame base;
    base.setObjectName("BaseCentralFrameBg");
    // Declared after its parent, so it is destroyed first. A parent destroyed earlier would delete
    // this stack object as its child.
    ModuleBtn button(BTN_EMAP, &normal);

    // The caller owns the returned data, so the scoped pointer deletes it, and reset() below frees
    // the first object before taking the second.
    QScopedPointer<QMimeData> data(button.CreateDragData());
    // The stored type matters as well as the value: a module drag carries a string here, while the
    // tab, pane and tree node rows in dropFrame_data() carry an int.
    QCOMPARE(data->property("type").userType(), int(QMetaType::QString));
    QCOMPARE(data->property("type").toString(), QString("NormalCentralFrameBg"));
    QCOMPARE(data->property("id").userType(), int(QMetaType::Int));
    QCOMPARE(data->property("id").toInt(), int(BTN_EMAP));
    // The payload travels only as dynamic properties of the object, not as MIME formats, so it
    // means something only to receivers within this process.
    QVERIFY(data->formats().isEmpty());

    // The area is read when the drag starts, not when the button was made.
    IconBtn small(BTN_AUDIO, &normal);
    small.setParent(&base);
    data.reset(small.CreateDragData());
    QCOMPARE(data->property("type").toString(), QString("BaseCentralFrameBg"));
    QCOMPARE(data->property("id").toInt(), int(BTN_AUDIO));
}

void TstModuleBtn::dragStartsOnlyWhenLeavingVertically()
{
    ModuleBtn big(BTN_VIEW);
    IconBtn small(BTN_AUDIO);
    for (ModuleBtnBase* button : QList<ModuleBtnBase*>{&big, &small}) {
        // The real drag would block; only its start is observed here.
        QVERIFY(QObject::disconnect(button, &ModuleBtnBase::drag_start, button, &ModuleBtnBase::OnDragStart));
        auto started = Record(button, &ModuleBtnBase::drag_start);
        const int h = button->height();
        Send(button, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        // Far to the right but on the last row inside the button, and next far to the left on row
        // 0. Leaving sideways must not start a drag.
        Send(button, QEvent::MouseMove, QPoint(500, h - 1), Qt::NoButton, Qt::LeftButton);
        Send(button, QEvent::MouseMove, QPoint(-50, 0), Qt::NoButton, Qt::LeftButton);
        QVERIFY(started->isEmpty());
        // -1 and h are the first rows outside, above and below. Each of these moves emits the
        // signal once, with no new press in between, hence the count of 2.
        Send(button, QEvent::MouseMove, QPoint(10, -1), Qt::NoButton, Qt::LeftButton);
        Send(button, QEvent::MouseMove, QPoint(10, h), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(started->size(), 2);
        QCOMPARE(started->first(), int(button->GetModule()));
        // Without the left button nothing starts.
        Send(button, QEvent::MouseMove, QPoint(10, h + 20), Qt::NoButton, Qt::RightButton);
        Send(button, QEvent::MouseMove, QPoint(10, -30), Qt::NoButton, Qt::NoButton);
        QCOMPARE(started->size(), 2);
    }
}

// The receiving area in dropFrame() is named NormalCentralFrameBg, so "own area" means a drag that
// carries that name. Such a drop only moves the module, while a drop from the other area brings it
// in. Module 0 is valid, which is why -1 stands for "no signal".
void TstModuleBtn::dropFrame_data()
{
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<int>("moved"); // drop_start_changepos, -1 none
    QTest::addColumn<int>("brought"); // drop_start, -1 none

    const QVariant normal = QString("NormalCentralFrameBg");
    const QVariant base = QString("BaseCentralFrameBg");
    QTest::newRow("own area") << normal << QVariant(5) << 5 << -1;
    QTest::newRow("own area, module 0") << normal << QVariant(0) << 0 << -1;
    QTest::newRow("other area") << base << QVariant(15) << -1 << 15;
    QTest::newRow("tab") << QVariant(1003) << QVariant(5) << -1 << -1;
    QTest::newRow("pane") << QVariant(1001) << QVariant(2) << -1 << -1;
    QTest::newRow("tree node") << QVariant(1002) << QVariant(qlonglong(9)) << -1 << -1;
    QTest::newRow("unknown area") << QVariant(QString("SomewhereElse")) << QVariant(5) << -1 << -1;
    QTest::newRow("no type") << QVariant() << QVariant(5) << -1 << -1;
    // 16 is one past the last module, so the drop is refused although the area name is known.
    QTest::newRow("module out of range") << base << QVariant(16) << -1 << -1;
    QTest::newRow("no module") << normal << QVariant() << -1 << -1;
}

void TstModuleBtn::dropFrame()
{
    QFETCH(QVariant, type);
    QFETCH(QVariant, id);
    QFETCH(int, moved);
    QFETCH(int, brought);

    DropFrame area;
    area.setObjectName("NormalCentralFrameBg");
    QVERIFY(area.acceptDrops());
    auto changePos = Record(&area, &DropFrame::drop_start_changepos);
    auto start = Record(&area, &DropFrame::drop_start);

    QMimeData data;
    // An invalid variant stands for a property the drag never had, so it is left unset and the
    // frame finds nothing under that name.
    if (type.isValid())
        data.setProperty("type", type);
    if (id.isValid())
        data.setProperty("id", id);

    // Every drag is shown as acceptable while it hovers.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Both events start out refused, so an accepted state afterwards can only come from the frame.
    enter.setAccepted(false);
    // event() is public in QObject but protected in QWidget, so the cast lets the test hand the
    // event over directly, without a running drag.
    static_cast<QObject*>(&area)->event(&enter);
    QVERIFY(enter.isAccepted());

    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    static_cast<QObject*>(&area)->event(&drop);
    // Only a drop that leads to one of the two signals may be accepted. All other rows must leave
    // the event refused.
    QCOMPARE(drop.isAccepted(), moved >= 0 || brought >= 0);
    // Comparing whole lists also catches a signal that is emitted twice or carries the wrong
    // module.
    QCOMPARE(*changePos, moved < 0 ? QList<int>() : QList<int>{moved});
    QCOMPARE(*start, brought < 0 ? QList<int>() : QList<int>{brought});
}

// Feeds the data made by real buttons into HandleDrop(), so both ends of the contract are tested
// together without any drag events.
void TstModuleBtn::buttonDragsReachTheAreas()
{
    QWidget page;
    auto* normal = new DropFrame(&page);
    normal->setObjectName("NormalCentralFrameBg");
    auto* base = new DropFrame(&page);
    base->setObjectName("BaseCentralFrameBg");
    // The buttons are on the stack and declared after the page, so they leave their frames before
    // the page deletes those.
    ModuleBtn common(BTN_ALARM_RECORD, normal);
    IconBtn basic(BTN_DEVICE, base);

    auto normalMoved = Record(normal, &DropFrame::drop_start_changepos);
    auto normalBrought = Record(normal, &DropFrame::drop_start);
    auto baseMoved = Record(base, &DropFrame::drop_start_changepos);
    auto baseBrought = Record(base, &DropFrame::drop_start);

    QScopedPointer<QMimeData> fromCommon(common.CreateDragData());
    QScopedPointer<QMimeData> fromBasic(basic.CreateDragData());
    QVERIFY(normal->HandleDrop(fromCommon.data()));
    // The same data is offered to both areas in turn: its own area reports a move, the other one
    // reports a module brought in.
    QVERIFY(base->HandleDrop(fromCommon.data()));
    QVERIFY(normal->HandleDrop(fromBasic.data()));
    QCOMPARE(*normalMoved, QList<int>{BTN_ALARM_RECORD});
    QCOMPARE(*baseBrought, QList<int>{BTN_ALARM_RECORD});
    QCOMPARE(*normalBrought, QList<int>{BTN_DEVICE});
    QVERIFY(baseMoved->isEmpty());
}

// Pulling a button out of its area runs a drag; dropping it on the other area brings
// its module there, dropping it on its own area only moves it.
void TstModuleBtn::realDragMovesTheButton()
{
    QWidget page;
    page.resize(800, 300);
    auto* normal = new DropFrame(&page);
    normal->setObjectName("NormalCentralFrameBg");
    // The areas begin 100 pixels down, which leaves room to pull the button upwards out of its
    // area while the pointer stays inside the page.
    normal->setGeometry(0, 100, 400, 200);
    auto* base = new DropFrame(&page);
    base->setObjectName("BaseCentralFrameBg");
    base->setGeometry(400, 100, 400, 200);
    auto* button = new ModuleBtn(BTN_PLAYBACK, normal);
    button->move(20, 20);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto brought = Record(base, &DropFrame::drop_start);
    auto moved = Record(normal, &DropFrame::drop_start_changepos);
    auto started = Record(button, &ModuleBtnBase::drag_start);

    // target nullptr: the operator cancels the drag with Escape.
    auto dragTo = [&](QWidget* target) {
        QWindow* window = page.windowHandle();
        // Mouse events go to the page's window, so the centre of the target is converted to page
        // coordinates.
        const QPoint drop = target ? target->mapTo(&page, target->rect().center()) : QPoint();
        // Drops once the drag runs: on a loaded machine the press alone can outlast a
        // fixed delay.
        QTimer dropper;
        dropper.setInterval(50);
        QObject::connect(&dropper, &QTimer::timeout, [&] {
            // The drag object is a child of the button, so finding one shows that the drag has
            // begun. Until then the timer simply tries again after 50 ms.
            if (!button->findChild<QDrag*>())
                return;
            // Stopped before any input is sent, so a later tick cannot drop or cancel a second
            // time.
            dropper.stop();
            if (!target) {
                QTest::keyClick(window, Qt::Key_Escape);
                return;
            }
            QTest::mouseMove(window, drop);
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, drop);
        });
        // A drag still running after 5 s is cancelled, so a failure cannot hang the run.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [window] { QTest::keyClick(window, Qt::Key_Escape); });
        const QPoint start = button->mapTo(&page, QPoint(10, 10));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        // Both timers must be running before the move below. That move starts the drag, which
        // blocks in its own event loop, and only the timers can end it from there.
        dropper.start();
        guard.start(5000);
        // The button's top edge is at page y 120 and the press is at y 130, so this move ends at y
        // 115, 5 pixels above the button.
        QTest::mouseMove(window, start - QPoint(0, 15)); // out of the button, upwards
    };

    dragTo(base);
    QCOMPARE(*started, QList<int>{BTN_PLAYBACK});
    QCOMPARE(*brought, QList<int>{BTN_PLAYBACK});
    QVERIFY(moved->isEmpty());
    // The frames only emit signals and nothing here moves the button, so it can be dragged again
    // from the same place.
    dragTo(normal);
    QCOMPARE(*moved, QList<int>{BTN_PLAYBACK});
    QCOMPARE(brought->size(), 1);
    // Cancelled: nothing dropped, and the button lives on.
    dragTo(nullptr);
    // The recorders run through all three drags, so these are totals: three starts, but still one
    // module brought and one moved.
    QCOMPARE(started->size(), 3);
    QCOMPARE(brought->size(), 1);
    QCOMPARE(moved->size(), 1);
}

// The class is declared in a .cpp file, so its moc output has to be included here. It stays inside
// the namespace to match the class it belongs to.
HALVERN_TEST_MAIN(TstModuleBtn)
#include "tst_module_btn.moc"
} // namespace tst_module_btn
