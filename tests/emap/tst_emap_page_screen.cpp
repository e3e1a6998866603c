// The e-map page on a real X server with the shipped style sheet, kept as PNGs: the demo's
// "Campus" in review mode with a blinking spot, its alarm text window and a live window
// playing decoded video; the page in edit mode; the spot chooser and the playback window;
// the map tree after another program added a zone, its chosen node kept.
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#include "emap_screen_fixture.h"
#include "map_alarm_dlg.h"
#include "map_form.h"
#include "map_graphics_item.h"
#include "map_playback_dlg.h"
#include "map_relation.h"
#include "map_sel_list.h"
#include "map_tree_wdt.h"
#include "other_program.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "tree_model.h"
#include "video_types.h"

namespace tst_emap_page_screen {

namespace {

// Puts the e-map windows on the screen, drives them with clicks, selections and direct calls, and
// checks the shots it saves for content or expected text. A fresh, logged-in site is made before
// each test and dropped after it, when the windows local to the test are already gone. Tests with
// a map page wait for a named spot and for the pictures to settle before they work on the map. The
// last test also needs the command table, through which a second program adds a zone to the same
// site while the page is open.
QString Dir()
{
    return QStringLiteral(HALVERN_SCREENSHOT_DIR);
}

// "zone <map> <name>": a zone on the map, showing the map's own picture.
OtherProgram::Commands Commands()
{
    return {
        {"zone", 2, [](const OtherProgram::Words& words) {
             CServiceManager* svc = CServiceManager::GetInstance();
             CEmapPointBean map;
             // A map that cannot be read answers -1, which the caller's check for a result above 0
             // turns into a failed test.
             if (svc->EmapGetElement(words.Id(0), map) != 0)
                 return OtherProgram::Answer(-1);
             CEmapPointBean zone;
             zone.lParentId = map.lId;
             zone.nKind = 1;
             zone.lLinkId = map.lLinkId;
             zone.nX = 300;
             zone.nY = 200;
             zone.strName = words.Text(1);
             // The add gets a statement of its own so that zone.lId is read after it; inside one
             // argument list the order of the two would be unspecified.
             const int result = svc->EmapAddElement(zone);
             return OtherProgram::Answer(result, zone.lId);
         }},
    };
}

} // namespace

class TstEmapPageScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_site.reset(); }
    void review();
    void liveWindowAtLowerEdge();
    void edit();
    void chooserAndPlayback();
    void treeAfterZoneAddedElsewhere();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstEmapPageScreen::initTestCase()
{
    RegisterVideoTypes();
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath also succeeds when the directory is already there, so a repeated run passes.
    QVERIFY(QDir().mkpath(Dir()));
}

void TstEmapPageScreen::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // The file name is appended without a separator, so the data path has to end in one. The
    // settings object writes its value out at the latest when it is destroyed at the end of
    // init(), before the test body starts.
    QSettings ini(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + "config.ini", QSettings::IniFormat);
    ini.setValue("DevCloudUser/User", "demo@cloud");
}

void TstEmapPageScreen::review()
{
    // Raised before the page exists, so the page has to find an alarm that is already standing. It
    // is on channel 2 of device 1, the one the spot NVR-A-CH02 is expected to blink for.
    QVERIFY(RaiseChannelAlarm(MakeChnId(1, 2)));
    MapForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    MapWidget* canvas = page.Canvas();
    QVERIFY(page.ReviewMode());
    QVERIFY2(WaitItemNamed(*canvas, "NVR-A-CH02"), "the map never showed");
    QVERIFY(SettlePictures());
    canvas->findChild<QPushButton*>("MapReset")->click();
    // Looked up again after the pictures settled and the view was reset, so that no item pointer
    // from before those steps is used.
    MapGraphicsItem* blinking = WaitItemNamed(*canvas, "NVR-A-CH02");
    QVERIFY2(blinking, "no spot NVR-A-CH02");
    QTRY_VERIFY_WITH_TIMEOUT(blinking->BlinkTimer()->isActive(), kServiceWaitMs);

    MapGraphicsItem* live = WaitItemNamed(*canvas, "NVR-A-CH03");
    QVERIFY2(live, "no spot NVR-A-CH03");
    live->preview();
    WidgetForm* wdt = live->LiveWindow();
    QVERIFY(wdt);
    wdt->resize(320, 240);
    QVERIFY(ShowsVideo(wdt));

    auto* alarmDlg = canvas->findChild<MapAlarmDlg*>();
    QCursor::setPos(canvas->mapToGlobal(canvas->mapFromScene(blinking->pos())) + QPoint(120, 140));
    canvas->showAlarmDlg(blinking->Element().lId);
    QVERIFY(QTest::qWaitForWindowExposed(alarmDlg));
    // Hidden first, then shown: a dot that stays on fails the first wait and one that stays off
    // fails the second, so passing both proves that it blinks.
    QTRY_VERIFY_WITH_TIMEOUT(!blinking->DotShown(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(blinking->DotShown(), kServiceWaitMs);
    // The list is filled on the window's first refresh tick.
    QTRY_VERIFY_WITH_TIMEOUT(!alarmDlg->Text().trimmed().isEmpty(), kServiceWaitMs);
    QVERIFY(WaitPainted(alarmDlg));
    // Both windows have their own place on the screen and may reach past the page, so their joint
    // rectangle is passed along to widen the shot.
    const QRect extra = wdt->frameGeometry().united(alarmDlg->frameGeometry());
    const QImage shot = ShootScreen(&page, Dir(), QStringLiteral("emap_page_review"), extra);
    QVERIFY(HasContent(shot));
    // The alarm list pops up over the page with its text.
    const QRect area = QRect(page.mapToGlobal(QPoint(0, 0)), page.size()).united(extra);
    // Screen coordinates become image coordinates by taking off the corner of the shot area: with
    // the area at (100, 50) and the window at (400, 300), the copy starts at (300, 250).
    QVERIFY(HasContent(shot.copy(alarmDlg->frameGeometry().translated(-area.topLeft()))));
}

// The page low on the screen, a spot 10 px above the screen's lower edge: the spot's live
// window opens wholly inside the screen, above the spot.
void TstEmapPageScreen::liveWindowAtLowerEdge()
{
    MapForm page;
    page.resize(1280, 800);
    page.move(20, 20);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    MapWidget* canvas = page.Canvas();
    MapGraphicsItem* spot = WaitItemNamed(*canvas, "NVR-A-CH03");
    QVERIFY2(spot, "no spot NVR-A-CH03");
    QVERIFY(SettlePictures());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint at = canvas->mapToGlobal(canvas->mapFromScene(spot->pos()));
    // Moves the page down by the distance the spot still lacks. With the screen's bottom at 1079
    // and the spot at y 500 the shift is 569, which puts the spot at 1069.
    const QPoint moved = page.pos() + QPoint(0, screen.bottom() - 10 - at.y());
    page.move(moved);
    QTRY_COMPARE_WITH_TIMEOUT(page.pos(), moved, kServiceWaitMs);
    // The spot's own place is awaited as well as the page's, because preview() comes next and must
    // start from the final position.
    QTRY_COMPARE_WITH_TIMEOUT(canvas->mapToGlobal(canvas->mapFromScene(spot->pos())).y(), screen.bottom() - 10,
        kServiceWaitMs);
    spot->preview();
    WidgetForm* wdt = spot->LiveWindow();
    QVERIFY(wdt && wdt->isVisible());
    QVERIFY(ShowsVideo(wdt));
    QVERIFY2(screen.contains(wdt->frameGeometry()), qPrintable(QStringLiteral("live window at %1, %2")
                                                               .arg(wdt->frameGeometry().x()).arg(wdt->frameGeometry().y())));
    // Stricter than lying inside the screen: the frame's last row must be the screen's last row.
    QCOMPARE(wdt->frameGeometry().bottom(), screen.bottom());
    // The page now hangs over the lower edge, so only its visible part is added to the shot.
    const QRect shown = QRect(page.mapToGlobal(QPoint(0, 0)), page.size()).intersected(screen);
    QVERIFY(HasContent(ShootScreen(wdt, Dir(), QStringLiteral("emap_live_window_lower_edge"), shown)));
}

void TstEmapPageScreen::edit()
{
    MapForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.EditButton()->click();
    QVERIFY(!page.ReviewMode());
    QVERIFY2(WaitItemNamed(*page.Canvas(), "IPC-Gate-CH01"), "the map never showed");
    QVERIFY(SettlePictures());
    page.Canvas()->findChild<QPushButton*>("MapReset")->click();
    MapGraphicsItem* gate = WaitItemNamed(*page.Canvas(), "IPC-Gate-CH01");
    QVERIFY2(gate, "no spot IPC-Gate-CH01");
    gate->setSelected(true);
    // The resource tree fills in its own time.
    auto* tree = page.Resources()->findChild<QAbstractItemView*>();
    QVERIFY(tree);
    // The model is tested first because the view may not have one yet.
    QTRY_VERIFY_WITH_TIMEOUT(tree->model() && tree->model()->rowCount() > 0, kServiceWaitMs);
    QVERIFY(WaitPainted(&page));
    const QImage shot = ShootScreen(&page, Dir(), QStringLiteral("emap_page_edit"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &page, tree->viewport()));
    // Compared with an empty string rather than tested as a flag, so that a failure prints what
    // was found.
    QCOMPARE(FirstBlankButton(&page), QString());
}

void TstEmapPageScreen::chooserAndPlayback()
{
    QList<CEmapPointBean> spots;
    for (long long id : {20, 21, 22, 24}) {
        CEmapPointBean spot;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(id, spot), 0);
        spots << spot;
    }
    // Declared before the chooser and the playback window so that it is destroyed after them. The
    // other way round, the parent would delete children that live on the stack.
    QWidget parent;
    MapSelList chooser(spots, &parent);
    chooser.show();
    QVERIFY(WaitPainted(&chooser));
    const QImage list = ShootScreen(&chooser, Dir(), QStringLiteral("emap_chooser"));
    QVERIFY(HasContent(list));
    QCOMPARE(MissingText(list, &chooser, {QString::fromStdString(spots.first().strName)}), QString());
    // Hidden so that it cannot cover the playback window in the next shot.
    chooser.hide();

    MapPlaybackDlg playback(&parent);
    playback.resize(1100, 700);
    playback.SetChannels({MakeChnId(1, 1)});
    playback.show();
    QVERIFY(WaitPainted(&playback));
    const QImage played = ShootScreen(&playback, Dir(), QStringLiteral("emap_playback"));
    QVERIFY(HasContent(played));
    QCOMPARE(MissingText(played, &playback, {"Recordings", "Search Time"}), QString());
    playback.ClosePlayback();
}

void TstEmapPageScreen::treeAfterZoneAddedElsewhere()
{
    MapForm page;
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY2(WaitItemNamed(*page.Canvas(), "NVR-A-CH02"), "the map never showed");
    QVERIFY(SettlePictures());
    MapRelation* relation = page.Relation();
    TreeModel* model = relation->Model();
    auto* view = relation->findChild<QTreeView*>();
    QVERIFY(view);
    const QModelIndex chosen = model->FindIndex(QVariant(qlonglong(page.Canvas()->CurrentMap().lId)), TREE_NODE_ANY);
    QVERIFY(chosen.isValid());
    // The name is kept instead of the index, since a plain model index may no longer be valid once
    // the model has changed.
    const QString chosenName = chosen.data().toString();
    view->setCurrentIndex(chosen);

    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    QVERIFY(other.Make("zone " + QByteArray::number(page.Canvas()->CurrentMap().lId) + " Loading Bay") > 0);
    // The search covers all levels from the first top-level node and stops at one hit, so a size
    // of 1 means found, not unique. The event loop runs between tries, which lets the change reach
    // the tree.
    QTRY_VERIFY_WITH_TIMEOUT(model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("Loading Bay"), 1,
                                 Qt::MatchExactly | Qt::MatchRecursive).size() == 1,
        kServiceWaitMs);
    // The zone is in the tree by now, so this shows that the update itself left the choice alone.
    QCOMPARE(view->currentIndex().data().toString(), chosenName);
    QVERIFY(WaitPainted(relation));
    const QImage shot = ShootScreen(relation, Dir(), QStringLiteral("emap_tree_zone_added_elsewhere"));
    QCOMPARE(MissingText(shot, relation, {chosenName, "Loading Bay"}), QString());
}

// A runner function is needed here because the command table has to be handed over together with
// the test class.
static int RunEmapPageScreen(int argc, char** argv)
{
    return OtherProgram::Main<TstEmapPageScreen>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunEmapPageScreen)
#include "tst_emap_page_screen.moc"
} // namespace tst_emap_page_screen
