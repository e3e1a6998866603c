// The fisheye panel: mount and mode choices with their signal, the grid's refresh, the
// active styles and offered buttons, dragging by the head strip and the close button.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>

#include "fisheye_ex.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_fisheye_ex {

namespace {

// The order follows the mount numbers that the tests pass as fix: 0 lights btnCeil, 1 btnTable and
// 2 btnWall.
const char* const kMounts[] = {"btnCeil", "btnTable", "btnWall"};
// QStringList comparison is ordered and both Active() and Offered() walk this array from its
// start, so every expected list must name its buttons in this relative order. A button added here
// also needs the count in ActiveModes() raised.
const char* const kModes[] = {"btnOriginal", "btn180", "btn360_1PTZ", "btn360_6PTZ", "btnFish_3PTZ",
    "btnFish_LEFT_4PTZ", "btnFish_8PTZ", "btnPanorama", "btnPr_3PTZ", "btnPr_4PTZ", "btnPr_8PTZ"};

// The search is recursive, so a button nested in inner widgets is found too. An unknown name gives
// null and the callers use the result directly, so each name passed in must exist in the panel.
QPushButton* Button(CFisheyeEx& panel, const char* name)
{
    return panel.findChild<QPushButton*>(QLatin1String(name));
}

// The state is read from the button's own style sheet, not from a property. A sheet that names an
// _active.png picture next to a :hover rule does not count, so a button that merely lights up
// under the pointer is not taken for the current choice.
bool IsActive(QPushButton* button)
{
    return button->styleSheet().contains(QLatin1String("_active.png")) && !button->styleSheet().contains(":hover");
}

// Names of the buttons of the list that show the active style.
QStringList Active(CFisheyeEx& panel, const char* const* names, int count)
{
    QStringList active;
    for (int i = 0; i < count; ++i)
        if (IsActive(Button(panel, names[i])))
            active << QLatin1String(names[i]);
    return active;
}

// The literal 11 is the length of kModes; the array decays to a pointer in the call, so Active()
// cannot work it out.
QStringList ActiveModes(CFisheyeEx& panel) { return Active(panel, kModes, 11); }
QStringList ActiveMounts(CFisheyeEx& panel) { return Active(panel, kMounts, 3); }

// Names of the mode buttons the panel offers.
QStringList Offered(CFisheyeEx& panel)
{
    // isVisibleTo(&panel) asks whether the button would show if the panel did. Most tests never
    // show the panel, and isVisible() would then be false for every button.
    QStringList offered;
    for (const char* name : kModes)
        if (Button(panel, name)->isVisibleTo(&panel))
            offered << QLatin1String(name);
    return offered;
}

const QStringList kCeilingModes = {"btnOriginal", "btn180", "btn360_1PTZ", "btn360_6PTZ", "btnFish_3PTZ",
    "btnFish_LEFT_4PTZ", "btnFish_8PTZ"};
// btnOriginal is the one mode shared with the ceiling list; a change between wall and the other
// mounts swaps all the rest.
const QStringList kWallModes = {"btnOriginal", "btnPanorama", "btnPr_3PTZ", "btnPr_4PTZ", "btnPr_8PTZ"};

// Delivers the event straight to the target, without the window system or the real pointer. The
// global position is worked out at the time of the call, so the same pos gives another global
// point once the widget has moved.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    // Qt reports no causing button for a move; the buttons held down travel in the separate
    // buttons argument.
    QMouseEvent event(type, pos, target->mapToGlobal(pos),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the slot of the same name. As Q_OBJECT is used in a .cpp, the .moc include at the end
// is needed to link.
class TstFisheyeEx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsAsCeilingOriginal();
    void choicesEmit_data();
    void choicesEmit();
    void refreshEmitsNothing_data();
    void refreshEmitsNothing();
    void dragsOnlyByHeadStrip_data();
    void dragsOnlyByHeadStrip();
    void closeClearsOpenFlag();
    void narrowsOnWallMount();
    void screenshot();
};

void TstFisheyeEx::initTestCase()
{
    // A fixed style keeps sizes and drawing independent of the desktop's default, which matters
    // for the width checks and the pictures.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
}

void TstFisheyeEx::startsAsCeilingOriginal()
{
    CFisheyeEx panel;
    QVERIFY(panel.isHidden());
    QCOMPARE(panel.windowTitle(), QCoreApplication::translate("CFisheyeEx", "Fisheye Mode"));
    const Qt::WindowFlags flags = panel.windowFlags();
    // Qt::Tool consists of several bits, some shared with other window types, so the whole value
    // is compared; a plain AND would also be true for an ordinary window.
    QVERIFY((flags & Qt::Tool) == Qt::Tool);
    QVERIFY(flags & Qt::BypassWindowManagerHint);
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QCOMPARE(panel.objectName(), QStringLiteral("PopWindBackgroud"));
    // The drag and close tests find their widgets by these same object names.
    QVERIFY(panel.findChild<QWidget*>(QStringLiteral("PopWindTitle")));
    QVERIFY(panel.findChild<QPushButton*>(QStringLiteral("CloseBtn4")));
    QVERIFY(panel.findChild<QLabel*>(QStringLiteral("SpilitLabel")));
    // -1 stands for no pane yet, and the signal carries it as it is when a mode is chosen before
    // SetPaneInfo().
    QCOMPARE(panel.m_lWndId, -1);
    QVERIFY(!panel.m_bShow);
    // Starting from -1 makes the comparisons fail if GetFixPtzMode() leaves an argument unwritten,
    // since 0 is the expected answer.
    int fix = -1, ptz = -1;
    panel.GetFixPtzMode(fix, ptz);
    QCOMPARE(fix, 0);
    QCOMPARE(ptz, 0);
    QCOMPARE(ActiveMounts(panel), QStringList{"btnCeil"});
    QCOMPARE(ActiveModes(panel), QStringList{"btnOriginal"});
    QCOMPARE(Offered(panel), kCeilingModes);
    QCOMPARE(Button(panel, "btn360_1PTZ")->toolTip(), QCoreApplication::translate("CFisheyeEx", "360° Panoramic + 1PTZ"));
    QCOMPARE(Button(panel, "btnTable")->toolTip(), QCoreApplication::translate("CFisheyeEx", "Desktop"));
}

// A sequence of clicks from a start (mount, mode) and the signals they give.
void TstFisheyeEx::choicesEmit_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("startFix");
    QTest::addColumn<int>("startPtz");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QVariantList>("emitted");  // empty: nothing
    QTest::addColumn<QStringList>("activeMounts");
    QTest::addColumn<QStringList>("activeModes");
    QTest::addColumn<QStringList>("offered");

    // The arguments are pane, mount, mode and a flag. In the rows below the flag is false exactly
    // when the mode is 0, the original image.
    auto row = [](int a, int b, int c, bool d) { return QVariantList{a, b, c, d}; };
    QTest::newRow("mode before any pane") << -1 << 0 << 0 << "btn180" << row(-1, 0, 1, true)
                                          << QStringList{"btnCeil"} << QStringList{"btn180"} << kCeilingModes;
    QTest::newRow("mode of a pane") << 3 << 1 << 0 << "btnFish_8PTZ" << row(3, 1, 8, true)
                                    << QStringList{"btnTable"} << QStringList{"btnFish_8PTZ"} << kCeilingModes;
    QTest::newRow("back to the original image") << 3 << 0 << 4 << "btnOriginal" << row(3, 0, 0, false)
                                                 << QStringList{"btnCeil"} << QStringList{"btnOriginal"} << kCeilingModes;
    // Mode 2 is btn360_1PTZ, so the click repeats the current choice and must give no signal.
    QTest::newRow("current mode") << 3 << 0 << 2 << "btn360_1PTZ" << QVariantList()
                                  << QStringList{"btnCeil"} << QStringList{"btn360_1PTZ"} << kCeilingModes;
    QTest::newRow("current mount") << 3 << 2 << 9 << "btnWall" << QVariantList()
                                   << QStringList{"btnWall"} << QStringList{"btnPanorama"} << kWallModes;
    // A change of mount drops the mode: from mount 0 with mode 3, the click gives mount 2 with
    // mode 0 in a single signal, and btnOriginal becomes active.
    QTest::newRow("wall mount") << 5 << 0 << 3 << "btnWall" << row(5, 2, 0, false)
                                << QStringList{"btnWall"} << QStringList{"btnOriginal"} << kWallModes;
    QTest::newRow("desktop from a wall panorama") << 5 << 2 << 11 << "btnTable" << row(5, 1, 0, false)
                                                  << QStringList{"btnTable"} << QStringList{"btnOriginal"} << kCeilingModes;
}

void TstFisheyeEx::choicesEmit()
{
    QFETCH(int, pane);
    QFETCH(int, startFix);
    QFETCH(int, startPtz);
    QFETCH(QString, click);
    QFETCH(QVariantList, emitted);
    QFETCH(QStringList, activeMounts);
    QFETCH(QStringList, activeModes);
    QFETCH(QStringList, offered);

    CFisheyeEx panel;
    // A negative pane skips SetPaneInfo(), which leaves the panel in its state before any pane.
    if (pane >= 0)
        panel.SetPaneInfo(pane, QStringLiteral("Fisheye"));
    panel.SetFixPtzMode(startFix, startPtz);
    // The spy is attached after the start state is set, so it counts what the click causes and
    // nothing else.
    QSignalSpy spy(&panel, &CFisheyeEx::fisheye_fixptzmode);
    // Kept so that a click on the current choice can be shown to leave the button's style
    // untouched.
    const QString before = Button(panel, qPrintable(click))->styleSheet();
    // click() needs the button to be enabled but not visible, so the panel can stay hidden here.
    Button(panel, qPrintable(click))->click();
    if (emitted.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(Button(panel, qPrintable(click))->styleSheet(), before);
    } else {
        QCOMPARE(spy.count(), 1);
        // One recorded emission is itself a list of QVariant, so all four arguments are compared
        // at once.
        QCOMPARE(spy.at(0), emitted);
    }
    QCOMPARE(ActiveMounts(panel), activeMounts);
    QCOMPARE(ActiveModes(panel), activeModes);
    QCOMPARE(Offered(panel), offered);
}

void TstFisheyeEx::refreshEmitsNothing_data()
{
    QTest::addColumn<int>("fix");
    QTest::addColumn<int>("ptz");
    QTest::addColumn<QStringList>("activeMounts");
    QTest::addColumn<QStringList>("activeModes");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("wall panorama") << 2 << 12 << QStringList{"btnWall"} << QStringList{"btnPr_8PTZ"} << kWallModes;
    // Modes 5 and 6 have no button: none lights up, yet the numbers must be stored and read back
    // unchanged.
    QTest::newRow("mode 5") << 0 << 5 << QStringList{"btnCeil"} << QStringList() << kCeilingModes;
    QTest::newRow("mode 6") << 1 << 6 << QStringList{"btnTable"} << QStringList() << kCeilingModes;
    // Mount 3 matches no mount button and leaves btnOriginal as the sole mode offered.
    QTest::newRow("unknown mount") << 3 << 0 << QStringList() << QStringList{"btnOriginal"}
                                   << QStringList{"btnOriginal"};
}

void TstFisheyeEx::refreshEmitsNothing()
{
    QFETCH(int, fix);
    QFETCH(int, ptz);
    QFETCH(QStringList, activeMounts);
    QFETCH(QStringList, activeModes);
    QFETCH(QStringList, offered);
    CFisheyeEx panel;
    // Here the spy comes before SetFixPtzMode(), because silence during that call is what is being
    // tested.
    QSignalSpy spy(&panel, &CFisheyeEx::fisheye_fixptzmode);
    panel.SetFixPtzMode(fix, ptz);
    QCOMPARE(spy.count(), 0);
    int readFix = -1, readPtz = -1;
    panel.GetFixPtzMode(readFix, readPtz);
    QCOMPARE(readFix, fix);
    QCOMPARE(readPtz, ptz);
    QCOMPARE(ActiveMounts(panel), activeMounts);
    QCOMPARE(ActiveModes(panel), activeModes);
    QCOMPARE(Offered(panel), offered);

    // After a mode without a button, choosing one lights exactly that one.
    panel.SetPtzMode(0);
    QCOMPARE(ActiveModes(panel), QStringList{"btnOriginal"});
}

void TstFisheyeEx::dragsOnlyByHeadStrip_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("moves");
    QTest::newRow("head strip") << "head" << true;
    QTest::newRow("close button") << "close" << false;
    QTest::newRow("below the head") << "below" << false;
}

void TstFisheyeEx::dragsOnlyByHeadStrip()
{
    QFETCH(QString, where);
    QFETCH(bool, moves);
    CFisheyeEx panel;
    panel.move(200, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QWidget* head = panel.findChild<QWidget*>(QStringLiteral("PopWindTitle"));
    QWidget* close = panel.findChild<QWidget*>(QStringLiteral("CloseBtn4"));
    // The points are in panel coordinates and take the head strip to start at the panel's top left
    // corner, with the close button at its right end.
    QPoint press;
    if (where == "head")
        press = QPoint(20, head->height() / 2);
    else if (where == "close")
        press = QPoint(head->width() - close->width() / 2, head->height() / 2);
    else
        press = QPoint(20, head->height() + 20);
    // Read back after the panel is exposed, so the test does not depend on the window landing
    // exactly at 200, 200.
    const QPoint start = panel.pos();
    // The events go to the panel itself even for the close button's position, so its own mouse
    // handling must decide by the point pressed.
    SendMouse(&panel, QEvent::MouseButtonPress, press, Qt::LeftButton);
    SendMouse(&panel, QEvent::MouseMove, press + QPoint(40, 25), Qt::LeftButton);
    if (moves) {
        // The window system may apply a move later, so the position is polled until it fits.
        QTRY_COMPARE_WITH_TIMEOUT(panel.pos(), start + QPoint(40, 25), kServiceWaitMs);
    } else {
        // The window system's answer to a move would be in by now.
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QCOMPARE(panel.pos(), start);
    }
    // A release ends the drag: later moves leave the panel where it is.
    const QPoint afterDrag = panel.pos();
    SendMouse(&panel, QEvent::MouseButtonRelease, press + QPoint(40, 25), Qt::NoButton);
    // The left button is still reported as held, so a panel that went by the buttons alone, and
    // not by the release, would move here and fail.
    SendMouse(&panel, QEvent::MouseMove, QPoint(5, 5), Qt::LeftButton);
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QCOMPARE(panel.pos(), afterDrag);
}

void TstFisheyeEx::closeClearsOpenFlag()
{
    CFisheyeEx panel;
    panel.SetPaneInfo(2, QStringLiteral("Lobby"));
    panel.SetFixPtzMode(2, 10);
    // Set by hand so that the later check can only pass if closing clears it.
    panel.m_bShow = true;
    panel.show();
    QSignalSpy spy(&panel, &CFisheyeEx::fisheye_fixptzmode);
    panel.findChild<QPushButton*>(QStringLiteral("CloseBtn4"))->click();
    QVERIFY(!panel.m_bShow);
    QVERIFY(panel.isHidden());
    // Closing is not a choice: no signal goes out, and the mount, mode, pane and name all stay for
    // the next opening.
    QCOMPARE(spy.count(), 0);
    int fix = -1, ptz = -1;
    panel.GetFixPtzMode(fix, ptz);
    QCOMPARE(fix, 2);
    QCOMPARE(ptz, 10);
    QCOMPARE(panel.m_lWndId, 2);
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("labName"))->text(), QStringLiteral("Lobby"));
}

void TstFisheyeEx::narrowsOnWallMount()
{
    CFisheyeEx panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int ceiling = panel.width();
    Button(panel, "btnWall")->click();
    // A wall offers five modes against seven on the ceiling. The new size may arrive through later
    // layout events, hence the polling.
    QTRY_VERIFY_WITH_TIMEOUT(panel.width() < ceiling, kServiceWaitMs);
    Button(panel, "btnCeil")->click();
    // The width must come back exactly, so nothing from the wall layout may linger.
    QTRY_COMPARE_WITH_TIMEOUT(panel.width(), ceiling, kServiceWaitMs);
}

void TstFisheyeEx::screenshot()
{
    // mkpath(".") creates the directory itself together with any missing parents, and succeeds if
    // it already exists.
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
    CFisheyeEx panel;
    panel.SetPaneInfo(0, QStringLiteral("NVR-A Camera 3"));
    panel.move(100, 100);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int ceilingWidth = panel.width();
    QVERIFY(HasContent(ShootScreen(&panel, HALVERN_SCREENSHOT_DIR, QStringLiteral("fisheye_panel_ceiling"))));
    // The mount goes first, since mode 10 lies among the wall modes, between 9 for btnPanorama and
    // 12 for btnPr_8PTZ.
    panel.SetFixMode(2);
    panel.SetPtzMode(10);
    // Lets the event loop run so that the narrower layout is in place before the width is read
    // once, without polling.
    QTest::qWait(50);
    // Fewer modes on a wall mount: the panel narrows.
    QVERIFY2(panel.width() < ceilingWidth, qPrintable(QStringLiteral("%1 vs %2").arg(panel.width()).arg(ceilingWidth)));
    QVERIFY(HasContent(ShootScreen(&panel, HALVERN_SCREENSHOT_DIR, QStringLiteral("fisheye_panel_wall"))));
}

HALVERN_TEST_MAIN(TstFisheyeEx)
#include "tst_fisheye_ex.moc"
} // namespace tst_fisheye_ex
