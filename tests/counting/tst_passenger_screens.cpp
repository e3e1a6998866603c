// The realtime tab on a real X server with the shipped style sheet: the recorder's
// counting channel counted while it plays, its figures and a curve of a few samples;
// the picture is kept with the others.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QtTest>

#include "counting_fixture.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_passenger_screens {

using namespace counting_test;

// Takes the realtime tab through five finished searches, with the clock moved on between them,
// then plays the same channel in the tab's grid and checks marks, curve and picture. The style,
// style sheet and picture folder are prepared once beforehand; the test keeps its site and tab as
// locals, so nothing is shared through members. The picture is taken last, once frames have been
// rendered and the window has painted.
class TstPassengerScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void countedWhilePlaying();
};

void TstPassengerScreens::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstPassengerScreens::countedWhilePlaying()
{
    Site site(LocalSecs(QDate(2026, 6, 10), QTime(9, 30)));
    QVERIFY(site.Ready());
    RealTab t;
    t.host.resize(1280, 760);
    t.host.move(20, 20);
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));

    t.Tick(kNvrCounter, true);
    // Each round finishes the pending search, moves the clock on by 30 and lets the timeout ask
    // for the next one. The last of these is finished after the loop, so 4 + 1 searches give the
    // five curve points checked below.
    for (int i = 0; i < 4; ++i) {
        t.FinishSearch();
        SimControl::Advance(30);
        t.tab->OnSearchTimeout();
    }
    t.FinishSearch();
    t.Grid()->OnPlayStream(kNvrCounter, 255);
    VideoPlay* pane = t.Grid()->GetPanes().at(0);
    // Frames arrive some time after playback is asked for, so the picture has to wait until the
    // pane's window has rendered at least one.
    QVERIFY(QTest::qWaitFor([&] { return SimControl::RenderedFrames(pane->GetPlayWnd()) > 0; }, kServiceWaitMs));
    const QString seen = VideoOnScreen(QWidget::find(WId(pane->GetPlayWnd())), kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QTRY_COMPARE_WITH_TIMEOUT(t.Node(kNvrCounter)->marks, (QStringList{kCountingMark, kPlayingMark}), kServiceWaitMs);
    QCOMPARE(t.Chart()->graph(0)->data()->size(), 5);
    PanelFixture::View(t.Tree())->expandAll();
    QVERIFY(WaitPainted(&t.host));
    const QImage shot = ShootScreen(&t.host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("counting_realtime"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, &t.host, t.Chart()));
    QCOMPARE(FirstBlankButton(t.tab), QString());
}

HALVERN_TEST_MAIN(TstPassengerScreens)
#include "tst_passenger_screens.moc"
} // namespace tst_passenger_screens
