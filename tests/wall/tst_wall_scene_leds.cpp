// LED text boxes on the wall canvas with the stand-in: font sizes, adding, checking,
// moving with automatic font sizes, enabling, deleting and editing LEDs, mode 2, and
// the box itself: colours, lines, font rule, disabled look, bar and buttons.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "client_codes.h"
#include "notices.h"
#include "scene_fixture.h"
#include "test_main.h"
#include "test_site.h"
#include "wall_led_pane.h"
#include "wall_pane_led_status.h"

namespace tst_wall_scene_leds {

} // namespace tst_wall_scene_leds
Q_DECLARE_METATYPE(LED_FONT_SIZE_E)
namespace tst_wall_scene_leds {

namespace {

// Reads the record back from the library, not from the canvas, so a test can tell what was really
// sent from what the canvas shows. An unknown id gives a default record rather than a failure.
CVideoWallLEDBean StoredLed(WALL_ID wall, COMMON_ID id)
{
    std::list<CVideoWallLEDBean> leds;
    Svc()->VideoWallGetLEDList(wall, leds);
    for (const auto& led : leds) {
        if (led.lLedId == id)
            return led;
    }
    return CVideoWallLEDBean();
}

// The pane stays owned by the canvas; null means that no box has this id.
WallLedPane* PaneOf(WallScene& scene, COMMON_ID id)
{
    for (WallLedPane* p : scene.GetLedPanes()) {
        if (p->GetLedId() == id)
            return p;
    }
    return nullptr;
}

// Runs job and tells whether a modal dialog opened meanwhile (it is rejected at once).
bool OpensDialog(const std::function<void()>& job)
{
    // The timer is queued before job runs because a modal dialog blocks inside job: its own event
    // loop fires the timer, which rejects the dialog and lets job return.
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        // The notice window is modal too: only the LED dialog counts.
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Matching by class name needs no header of the dialog. Another modal window leaves opened
        // false and is not closed here.
        if (dlg && dlg->inherits("WallLedInfo")) {
            opened = true;
            dlg->reject();
        }
    });
    job();
    // If job opened nothing, the timer is still pending and holds a reference to the local opened.
    // Running it now keeps it from firing after this function has returned.
    RunTimersDueWithin(0);
    return opened;
}

} // namespace

class TstWallSceneLeds : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fontPixels_data();
    void fontPixels();
    void autoFontSize_data();
    void autoFontSize();
    void limitOpensNoDialog();
    void checkArea_data();
    void checkArea();
    void boxesFollowAppliedRecords();
    void autoSizeMove_data();
    void autoSizeMove();
    void refusedMovePutsBoxBack();
    void enabling();
    void localModeCallsNothing();
    void boxLook_data();
    void boxLook();
    void boxTextFontAndButtons();

private:
    // Made anew for every data row, so changed wall data or added LEDs do not reach the next one.
    // Fixtures are locals of the tests and so are gone before cleanup drops the site.
    std::unique_ptr<SceneSite> m_case;
};

void TstWallSceneLeds::init()
{
    m_case.reset(new SceneSite);
    // A failed check here makes Qt Test skip the test body.
    QVERIFY(m_case->Start());
}

void TstWallSceneLeds::cleanup()
{
    m_case.reset();
}

void TstWallSceneLeds::fontPixels_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pixels");
    const int heights[] = {48, 64, 96, 128, 192, 256, 512};
    for (int s = 0; s < 7; ++s)
        QTest::addRow("size %d", s) << s << heights[s];
    // Sizes outside 0 to 6 fall back to 96 pixels, and the automatic size 7 is one of them.
    QTest::newRow("automatic") << 7 << 96;
    QTest::newRow("negative") << -1 << 96;
}

void TstWallSceneLeds::fontPixels()
{
    QFETCH(int, size);
    QFETCH(int, pixels);
    // The log is emptied first so that a line left by an earlier row cannot satisfy the check
    // below.
    SimControl::ClearLog();
    QCOMPARE(WallScene::GetLedFontPixel(size), pixels);
    // Works both ways: the warning must appear for 7 and -1 and must be absent for 0 to 6.
    QCOMPARE(SimControl::LogLines().contains(QString("L3 Invalid led font size [%1]").arg(size)), size < 0 || size > 6);
}

void TstWallSceneLeds::autoFontSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("size");
    // Overflow is the needed length minus the given one, so a negative value is spare room. In the
    // first row size 1 needs 3 x 64 + 2 x 8 = 208, and 208 - 300 = -92; size 2 would need 304 and
    // no longer fits.
    QTest::addColumn<int>("overflow");
    // Margin 8 throughout.
    QTest::newRow("3 lines fit") << 300 << 3 << 0 << 1 << -92;
    // When even size 0 is too tall, size 0 is still returned and the overflow turns positive: 3 x
    // 48 + 16 = 160 against 150 gives 10.
    QTest::newRow("3 lines overflow") << 150 << 3 << 0 << 0 << 10;
    QTest::newRow("1 line largest") << 700 << 1 << 0 << 6 << -172;
    QTest::newRow("no lines count as one") << 100 << 0 << 0 << 1 << -20;
    QTest::newRow("not even size 0") << 40 << 1 << 0 << 0 << 24;
    // Spacing counts only between lines, so three lines add two gaps: 192 + 20 + 16 = 228, which
    // leaves 72 spare.
    QTest::newRow("with spacing") << 300 << 3 << 10 << 1 << -72;
    // An exact fit counts as fitting: 96 + 16 = 112.
    QTest::newRow("boundary 96") << 112 << 1 << 0 << 2 << 0;
}

void TstWallSceneLeds::autoFontSize()
{
    QFETCH(int, length);
    QFETCH(int, count);
    QFETCH(int, spacing);
    QFETCH(int, size);
    QFETCH(int, overflow);
    const WallAutoFont font = WallScene::CalcAutoFontSize(length, count, 8, spacing);
    QCOMPARE(font.nSize, size);
    QCOMPARE(font.nOverflow, overflow);
    QCOMPARE(font.nSpare, -overflow);
}

void TstWallSceneLeds::limitOpensNoDialog()
{
    // The wall data is changed first, then the login is repeated, and only then is the scene
    // loaded. The limit of 2 equals the number of LEDs already on the wall.
    QVERIFY(LoadWallSite(m_case->dir, [](QJsonArray& walls) { SetWallCap(walls, 0, {{"ledLimit", 2}}); }));
    QCOMPARE(m_case->site.Login(), 0);
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    QCOMPARE(f.scene.GetLedPanes().size(), 2);
    QRect none;
    QVERIFY(!OpensDialog([&] { f.scene.OnAddLed(none); }));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"No more LEDs allowed."}));
    QCOMPARE(notices.types, QList<int>({1}));
    // Below the limit the dialog opens on the upper half of the wall.
    f.scene.GetScene().lstLed.pop_back();
    // The box has to go as well as the record, so that both lists are below the limit before the
    // next try.
    QVERIFY(f.scene.RemoveLed(2));
    QVERIFY(OpensDialog([&] { f.scene.OnAddLed(none); }));
}

void TstWallSceneLeds::checkArea_data()
{
    QTest::addColumn<bool>("unbindSecond");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("notice");
    // LED 1 covers (0, 0)-(20160, 2520), LED 2 (0, 17640)-(20160, 20160).
    QTest::newRow("touching") << false << QRect(QPoint(0, 2520), QPoint(10080, 17640)) << QString();
    QTest::newRow("one unit over") << false << QRect(QPoint(0, 2519), QPoint(10080, 5000))
                                   << QString("Cannot overlap LEDs.");
    // The area crosses x = 10080, so only its right part lies on the screen whose binding the test
    // removes; a partly unbound area is refused too.
    QTest::newRow("unbound corner") << true << QRect(QPoint(5000, 5000), QPoint(15000, 9000))
                                    << QString("Cannot create LED on areas not bound to a decoding channel.");
}

void TstWallSceneLeds::checkArea()
{
    QFETCH(bool, unbindSecond);
    QFETCH(QRect, area);
    QFETCH(QString, notice);
    QVERIFY(LoadWallSite(m_case->dir, [&](QJsonArray& walls) {
        if (!unbindSecond)
            return;
        QJsonObject wall = walls[0].toObject();
        QJsonObject bind = wall.value("bind").toObject();
        bind.remove("2");
        wall.insert("bind", bind);
        walls[0] = wall;
    }));
    QCOMPARE(m_case->site.Login(), 0);
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    QRect rc = area;
    // Starts as the opposite of the expected answer, so the check passes only if the call really
    // writes valid.
    bool valid = !notice.isEmpty();
    // No LED has the id 99, so both LEDs on the wall count as neighbours.
    f.scene.OnCheckLedArea(99, rc, valid);
    QCOMPARE(valid, notice.isEmpty());
    notices.Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList({notice}));
}

void TstWallSceneLeds::boxesFollowAppliedRecords()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    f.scene.SetShowType(WALL_SHOW_LEDS);
    CVideoWallLEDBean led;
    SetWallRecordArea(led, QRect(QPoint(0, 5040), QPoint(10080, 10080)));
    led.strText = "Gate";
    QCOMPARE(Svc()->VideoWallAddLED(kSceneDcWall, led), 0);
    // The add call writes the new id into the record passed to it; the lookups below depend on
    // that.
    QVERIFY(led.lLedId > 0);
    QCoreApplication::processEvents();
    // Adding through the library alone leaves the canvas at two boxes, even after pending events
    // have run.
    QCOMPARE(f.scene.GetLedPanes().size(), 2);
    // The library's event brings the record: the box appears, then changes, then goes.
    CVideoWallLEDBean stored = StoredLed(kSceneDcWall, led.lLedId);
    f.scene.UpdateLed(stored);
    QCOMPARE(f.scene.GetLedPanes().size(), 3);
    WallLedPane* pane = PaneOf(f.scene, led.lLedId);
    QVERIFY(pane && pane->isVisible());
    QCOMPARE(pane->GetText(), QString("Gate"));
    stored.strText = "Yard";
    // UpdateLed adds a box for an unknown id and changes the existing one for a known id. The
    // count stays at 3 and the old pane pointer shows the new text.
    f.scene.UpdateLed(stored);
    QCOMPARE(f.scene.GetLedPanes().size(), 3);
    QCOMPARE(pane->GetText(), QString("Yard"));
    QCOMPARE(int(f.scene.GetScene().lstLed.size()), 3);
    QVERIFY(f.scene.RemoveLed(led.lLedId));
    QCOMPARE(f.scene.GetLedPanes().size(), 2);
    QCOMPARE(int(f.scene.GetScene().lstLed.size()), 2);
    // A second removal finds nothing and returns false.
    QVERIFY(!f.scene.RemoveLed(led.lLedId));
}

void TstWallSceneLeds::autoSizeMove_data()
{
    QTest::addColumn<bool>("secondGone");
    QTest::addColumn<QRect>("moveTo");
    QTest::addColumn<int>("top"); // through real pixels and back
    QTest::addColumn<int>("bottom");
    // Four lines need 4 x 48 + 16 real pixels; the wall is 2160 high, 10080 / 1080 units a pixel.
    QTest::newRow("grows downwards") << false << QRect(QPoint(0, 5040), QPoint(10080, 6040)) << 5040 << 6972;
    // 16000 units fall in pixel 1714, which converts back to 15997. Full height would end at pixel
    // 1921, beyond LED 2's top at 17640, so the box is cut there.
    QTest::newRow("stops at the next LED") << false << QRect(QPoint(0, 16000), QPoint(10080, 16500)) << 15997 << 17640;
    QTest::newRow("stops at the wall's bottom")
        << true << QRect(QPoint(0, 19000), QPoint(10080, 19500)) << 18993 << 20150;
}

void TstWallSceneLeds::autoSizeMove()
{
    QFETCH(bool, secondGone);
    QFETCH(QRect, moveTo);
    QFETCH(int, top);
    QFETCH(int, bottom);
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    // LED 2 must leave both the library and the canvas, or it would still stand in the way of
    // growing to the wall's bottom.
    if (secondGone) {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 2;
        QCOMPARE(Svc()->VideoWallDelLED(kSceneDcWall, items), 0);
        QVERIFY(f.scene.RemoveLed(2));
    }
    CVideoWallLEDBean led = StoredLed(kSceneDcWall, 1);
    led.stFont.nSize = LED_FONT_SIZE_AUTO;
    // Carriage returns separate the lines, so this text has four.
    led.strText = "a\rb\rc\rd";
    QCOMPARE(Svc()->VideoWallEditLED(kSceneDcWall, led), 0);
    f.scene.UpdateLed(led);
    // Clears the edit made during set-up, so that the single call counted below is the one from
    // the move.
    SimControl::ClearCalls();
    // A copy is passed so that moveTo still holds the requested right edge for the comparison.
    QRect to = moveTo;
    f.scene.onLedPaneMoved(1, to);
    QCOMPARE(SimControl::CallsOf("VideoWallEditLED").size(), size_t(1));
    const CVideoWallLEDBean sent = StoredLed(kSceneDcWall, 1);
    QCOMPARE(WallRecordArea(sent), QRect(QPoint(0, top), QPoint(moveTo.right(), bottom)));
    QCOMPARE(sent.stFont.nAutoSize, 0);
    // The canvas's own record changes only with the library's event.
    QCOMPARE(f.scene.GetScene().lstLed.front().nTop, 0);
}

void TstWallSceneLeds::refusedMovePutsBoxBack()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    f.scene.SetShowType(WALL_SHOW_LEDS);
    WallLedPane* pane = PaneOf(f.scene, 1);
    QVERIFY(pane);
    const QRect before = pane->geometry();
    // Plays the user's drag: the box has already moved on screen when the canvas is told of it.
    pane->move(before.topLeft() + QPoint(0, 100));
    // The target area is free, so only this forced failure can refuse the move.
    SimControl::ForceResult("VideoWallEditLED", 8, 1);
    QRect to(QPoint(0, 5040), QPoint(20160, 7560));
    f.scene.onLedPaneMoved(1, to);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(pane->geometry(), before);
    // A refused check sends nothing and puts it back as well.
    pane->move(before.topLeft() + QPoint(0, 100));
    SimControl::ClearCalls();
    // Reaches 18000, which is 360 units into LED 2.
    QRect over(QPoint(0, 16000), QPoint(20160, 18000));
    f.scene.onLedPaneMoved(1, over);
    QVERIFY(SimControl::CallsOf("VideoWallEditLED").empty());
    QCOMPARE(pane->geometry(), before);
}

void TstWallSceneLeds::enabling()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    // A third LED over LED 1, as another client may leave it.
    CVideoWallLEDBean over;
    SetWallRecordArea(over, QRect(QPoint(0, 1000), QPoint(10080, 5000)));
    over.strText = "Over";
    QCOMPARE(Svc()->VideoWallAddLED(kSceneDcWall, over), 0);
    CVideoWallLEDBean stored = StoredLed(kSceneDcWall, over.lLedId);
    f.scene.UpdateLed(stored);
    SimControl::ClearCalls();
    f.scene.OnEnablelLed(over.lLedId, false);
    QCOMPARE(SimControl::CallsOf("VideoWallLEDSetEnable").size(), size_t(1));
    // Switching off was sent, but switching on is checked against other LEDs first. This one
    // overlaps LED 1 between 1000 and 2520, so the count of calls stays at 1.
    f.scene.OnEnablelLed(over.lLedId, true);
    QCOMPARE(SimControl::CallsOf("VideoWallLEDSetEnable").size(), size_t(1));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Cannot overlap LEDs."}));
    // Enable all: one forced failure, one notice, every LED still sent.
    notices.texts.clear();
    notices.types.clear();
    SimControl::ClearCalls();
    SimControl::ForceResult("VideoWallLEDSetEnable", 8, 1);
    // Unlike the single switch above, this sends the overlapping LED too.
    f.scene.EnableAllLeds(true);
    QCOMPARE(SimControl::CallsOf("VideoWallLEDSetEnable").size(), size_t(3));
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    // Editing an unknown LED opens nothing; a known one opens the dialog.
    QVERIFY(!OpensDialog([&] { f.scene.OnEditlLed(99); }));
    QVERIFY(OpensDialog([&] { f.scene.OnEditlLed(1); }));
    // Delete all goes to the library; the boxes wait for its events.
    SimControl::ClearCalls();
    f.scene.DelAllLeds();
    QCOMPARE(SimControl::CallsOf("VideoWallDelLED").size(), size_t(1));
    // The records are emptied at once, unlike after a move, while the three boxes stay until they
    // are removed one by one.
    QVERIFY(f.scene.GetScene().lstLed.empty());
    QCOMPARE(f.scene.GetLedPanes().size(), 3);
}

void TstWallSceneLeds::localModeCallsNothing()
{
    SceneFixture f;
    // In this mode the scene is handed over with SetScene, and changes to LEDs act on the canvas's
    // own records and boxes at once instead of going through the library.
    QVERIFY(f.Load(kSceneDcWall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    CVideoWallScene s;
    QCOMPARE(Svc()->VideoWallGetCurScene(kSceneDcWall, 0, s), 0);
    f.scene.SetScene(s);
    QCOMPARE(f.scene.GetLedPanes().size(), 2);
    SimControl::ClearCalls();
    f.scene.OnEnablelLed(1, false);
    QCOMPARE(f.scene.GetScene().lstLed.front().nEnabled, 0);
    QVERIFY(!PaneOf(f.scene, 1)->IsLedEnabled());
    f.scene.EnableAllLeds(true);
    QVERIFY(PaneOf(f.scene, 2)->IsLedEnabled());
    f.scene.OnDellLed(1);
    QCOMPARE(f.scene.GetLedPanes().size(), 1);
    f.scene.DelAllLeds();
    QVERIFY(f.scene.GetLedPanes().isEmpty());
    QVERIFY(f.scene.GetScene().lstLed.empty());
    QVERIFY(SimControl::CallsOf("VideoWallLEDSetEnable").empty());
    QVERIFY(SimControl::CallsOf("VideoWallDelLED").empty());
}

void TstWallSceneLeds::boxLook_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("bg");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("style");
    // The stored value is transparency in percent, so alpha runs the other way: 0 gives 255 and
    // 100 gives 0. Colours are 0xRRGGBB, so 0x1A2B3C becomes 26, 43, 60 and 255 is pure blue.
    QTest::newRow("opaque") << 0 << 0x1A2B3C << 255 << 255
                            << "QLabel{color: #0000ff;background-color: rgba(26, 43, 60, 255);}";
    // Half of 255 is 127.5, which is expected to round up to 128.
    QTest::newRow("half") << 50 << 0xFF0000 << 0xFFFFFF << 128
                          << "QLabel{color: #ffffff;background-color: rgba(255, 0, 0, 128);}";
    QTest::newRow("clear") << 100 << 0x00FF00 << 0x123456 << 0
                           << "QLabel{color: #123456;background-color: rgba(0, 255, 0, 0);}";
}

void TstWallSceneLeds::boxLook()
{
    QFETCH(int, transparency);
    QFETCH(int, bg);
    QFETCH(int, color);
    QFETCH(int, alpha);
    QFETCH(QString, style);
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    CVideoWallLEDBean led = StoredLed(kSceneDcWall, 1);
    led.nAlpha = transparency;
    led.nBgColor = bg;
    led.stFont.nColor = color;
    f.scene.UpdateLed(led);
    WallLedPane* pane = PaneOf(f.scene, 1);
    // Only the start is compared, because a font-size rule may follow the colours.
    QVERIFY(pane->GetStyle().startsWith(style));
    QCOMPARE(pane->palette().color(QPalette::Window).alpha(), alpha);
}

void TstWallSceneLeds::boxTextFontAndButtons()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    f.scene.SetShowType(WALL_SHOW_LEDS);
    WallLedPane* pane = PaneOf(f.scene, 2);
    QVERIFY(pane);
    // One line per carriage return; the disabled look, with the font rule after it.
    QCOMPARE(pane->GetText(), QString("Night shift\nCall 100"));
    QVERIFY(pane->GetStyle().startsWith(
        QString("QLabel{color:#6a6a6a;background-color: rgba(0, 0, 0, 80); border: 2px Dashed #6a6a6a}")));
    // The two alphas are separate values: the style text carries 80 while the palette holds 51.
    QCOMPARE(pane->palette().color(QPalette::Window).alpha(), 51);
    // Many canvas sizes later one font-size rule is left, for the current size.
    WallLedPane* shown = PaneOf(f.scene, 1);
    // Twelve sizes from 600 x 300 to 1040 x 520, with events run after each so the boxes follow. A
    // rule appended without dropping the old one would show up in the count below.
    for (int i = 0; i < 12; ++i) {
        f.scene.resize(600 + 40 * i, 300 + 20 * i);
        QCoreApplication::processEvents();
    }
    QCOMPARE(shown->GetStyle().count("font-size"), 1);
    double px = 0;
    f.scene.OnCalRealPointSize(LED_FONT_SIZE_96, px);
    QVERIFY(px > 0);
    // The scaled size is cut to whole pixels, not rounded.
    QVERIFY(shown->GetStyle().endsWith(QString("QLabel{font-size: %1px;}").arg(int(px))));
    // The disable button: false, then true.
    WallLedPane* lone = new WallLedPane(f.scene.MaxXPos(), f.scene.MaxYPos(), nullptr);
    lone->SetLedId(5);
    QSignalSpy enabled(lone, &WallLedPane::led_enabled);
    auto* button = lone->GetStatusBar()->findChild<QPushButton*>("DisableIcon");
    QVERIFY(button);
    button->click();
    button->click();
    QCOMPARE(enabled.count(), 2);
    // The second signal argument is the new state. The first click gives false, so a new pane
    // starts out enabled.
    QCOMPARE(enabled[0][1].toBool(), false);
    QCOMPARE(enabled[1][1].toBool(), true);
    // Without a canvas the coordinates read the empty rectangle.
    lone->OnShowCoord(true);
    // A default QRect has its right and bottom at -1, hence the second corner.
    QCOMPARE(lone->GetStatusBar()->findChild<QLabel*>("labelWndNo")->text(), QString("(X1:0,Y1:0),(X2:-1,Y2:-1)"));
    delete lone;
}

HALVERN_TEST_MAIN(TstWallSceneLeds)
#include "tst_wall_scene_leds.moc"
} // namespace tst_wall_scene_leds
