// The playback page on a real X server with the shipped style sheet: a normal search of
// four demo channels plays them with the timeline, the file list and the picker's playing
// marks in step (screenshot kept); full screen hides the bar after the idle ticks unless
// the pointer rests on it, never for the smart type, and Escape leaves it, also while the
// entry is still pending. The legend's colour keys are no blank buttons; a button of the
// same look that something listens to is.
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

#include "page_fixture.h"
#include "playback_file_view.h"
#include "playback_playctrl.h"
#include "playback_right_panel.h"
#include "playback_timeline_form.h"
#include "playback_video_chn_panel.h"
#include "screen_shot.h"
#include "test_main.h"

namespace tst_playback_form_screen {

using namespace page_test;

namespace {

const int kIdleTicks = 16; // the bar goes on the 16th tick after the last move

void Escape(PlayBackForm* page)
{
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &release);
}

void Tick(PlayBackForm* page, int n)
{
    for (int i = 0; i < n; ++i)
        page->OnShowPanelTimeout();
}

} // namespace

class TstPlaybackFormScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchPlaysInStep();
    void fullScreenPanelsHide();
    void escapeLeavesFullScreen();
    void swatchOrBlankButton();

private:
    PageFixture* m_fx = nullptr;
};

void TstPlaybackFormScreen::initTestCase()
{
    UseSmallMediaClips();
    QVERIFY(ApplyShippedStyleSheet());
}

void TstPlaybackFormScreen::init()
{
    m_fx = new PageFixture;
    QVERIFY(m_fx->site.IsValid());
    QVERIFY(QTest::qWaitForWindowExposed(m_fx->page.get()));
    m_fx->SelectDay(Yesterday());
}

void TstPlaybackFormScreen::cleanup()
{
    delete m_fx;
    m_fx = nullptr;
}

void TstPlaybackFormScreen::searchPlaysInStep()
{
    PageFixture& fx = *m_fx;
    const QList<CHN_ID> four{Nvr(1), Nvr(2), Nvr(3), Nvr(5)};
    fx.Check(four);
    fx.ui()->btnQuery->click();
    for (int i = 0; i < 4; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(fx.page->Pane(i)->GetPlayState().nPlayType, int(VIDEO_PLAY_RECORD_INSTANT),
                                  kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fx.ui()->oGroupPanel->m_lstPlayingChn, four, kServiceWaitMs);
    PlayBackTimelineForm* timeline = fx.ui()->oSearchResult;
    QTRY_VERIFY_WITH_TIMEOUT(timeline->Channel() == Nvr(1) && !timeline->GetRecords().isEmpty(), kServiceWaitMs);
    ChannelRecordMap listed;
    fx.ui()->oRightPanel->FileView()->GetRecordMap(listed);
    QCOMPARE(listed.keys(), QList<CHN_ID>{Nvr(1)});
    // The timeline's clock brings the play position of pane 0 to the marker.
    QTRY_VERIFY_WITH_TIMEOUT(timeline->PlayTime() >= At(Yesterday(), 0), kServiceWaitMs);
    QVERIFY(timeline->PlayTime() <= At(Yesterday(), 23, 59, 59));
    const QImage shot = ShootScreen(fx.page.get(), QStringLiteral(HALVERN_SCREENSHOT_DIR),
                                    QStringLiteral("playback_form_search"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(fx.page.get()), QString());
}

void TstPlaybackFormScreen::fullScreenPanelsHide()
{
    PageFixture& fx = *m_fx;
    PlayBackForm* page = fx.page.get();
    page->OnFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(page->isFullScreen(), kServiceWaitMs);
    QVERIFY(fx.ui()->oPlayCtrl->isHidden());

    // A move shows the bar and the timeline; they go on the 16th idle tick.
    QCursor::setPos(page->mapToGlobal(QPoint(10, 10)));
    page->OnMouseMoveInPane();
    QVERIFY(!fx.ui()->oPlayCtrl->isHidden());
    QVERIFY(!fx.ui()->oSearchResult->isHidden());
    QVERIFY(page->PanelTimer().isActive());
    Tick(page, kIdleTicks - 1);
    QVERIFY(!fx.ui()->oPlayCtrl->isHidden());
    Tick(page, 1);
    QVERIFY(fx.ui()->oPlayCtrl->isHidden());
    QVERIFY(fx.ui()->oSearchResult->isHidden());
    QVERIFY(!page->PanelTimer().isActive());

    // The pointer resting on the bar keeps it.
    page->OnMouseMoveInPane();
    QCursor::setPos(fx.ui()->oPlayCtrl->mapToGlobal(fx.ui()->oPlayCtrl->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(fx.ui()->oPlayCtrl->IsMouseOver(), kServiceWaitMs);
    Tick(page, 3 * kIdleTicks);
    QVERIFY(!fx.ui()->oPlayCtrl->isHidden());
    page->OnFullScreen();

    // The smart type never hides its panels by itself.
    fx.Choose(PLAYBACK_TYPE_SMART);
    QCursor::setPos(page->mapToGlobal(QPoint(10, 10)));
    page->OnFullScreen();
    page->OnMouseMoveInPane();
    Tick(page, 3 * kIdleTicks);
    QVERIFY(!fx.ui()->oPlayCtrl->isHidden());
    page->OnFullScreen();
}

void TstPlaybackFormScreen::escapeLeavesFullScreen()
{
    PageFixture& fx = *m_fx;
    PlayBackForm* page = fx.page.get();
    QList<bool> full;
    connect(page, &PageForm::sig_full_screen, this, [&full](TAB_PAGE_E, bool on) { full << on; });

    // Outside full screen Escape does nothing.
    Escape(page);
    QVERIFY(!page->IsFullScreen());
    QVERIFY(full.isEmpty());

    page->OnFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(page->isFullScreen(), kServiceWaitMs);
    Escape(page);
    QVERIFY(!page->IsFullScreen());
    QTRY_VERIFY_WITH_TIMEOUT(!page->isFullScreen(), kServiceWaitMs);
    QCOMPARE(full, (QList<bool>{true, false}));

    // Escape within the entry time: the pending entry must not come back.
    full.clear();
    page->OnFullScreen();
    QVERIFY(page->FullScreenTimer().isActive());
    Escape(page);
    QVERIFY(!page->FullScreenTimer().isActive());
    QTest::qWait(300);
    QVERIFY(!page->IsFullScreen());
    QVERIFY(!page->isFullScreen());
    QCOMPARE(full, QList<bool>{false});
}

void TstPlaybackFormScreen::swatchOrBlankButton()
{
    QWidget legend;
    auto* row = new QHBoxLayout(&legend);
    auto* swatch = new QPushButton(&legend);
    auto* lost = new QPushButton(&legend);
    swatch->setObjectName(QStringLiteral("Swatch"));
    lost->setObjectName(QStringLiteral("LostPicture"));
    for (QPushButton* button : {swatch, lost}) {
        button->setFixedSize(16, 16);
        button->setStyleSheet(QStringLiteral("border: none; background: #4d97e4;"));
        row->addWidget(button);
    }
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend, kServiceWaitMs));
    QCOMPARE(FirstBlankButton(&legend), QString());
    connect(lost, &QPushButton::clicked, &legend, &QWidget::close);
    QCOMPARE(FirstBlankButton(&legend), QStringLiteral("LostPicture"));
    lost->disconnect();
    lost->setToolTip(QStringLiteral("Snapshot"));
    QCOMPARE(FirstBlankButton(&legend), QStringLiteral("LostPicture"));
}

HALVERN_TEST_MAIN(TstPlaybackFormScreen)
#include "tst_playback_form_screen.moc"
} // namespace tst_playback_form_screen
