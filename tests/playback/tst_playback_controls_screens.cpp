// The control bar in normal and motion-search playback, and the channel picker with a
// playing channel, on a real X server with the shipped style sheet, kept as PNGs for
// people to look at.
#include <QDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "controls_fixture.h"
#include "playback_playctrl.h"
#include "playback_video_chn_panel.h"
#include "screen_shot.h"
#include "test_main.h"
#include "ui_playback_playctrl.h"

namespace tst_playback_controls_screens {

using namespace PanelFixture;
using namespace ControlsFixture;

// Renders two playback widgets into images and checks a few of their state rules on the way.
// initTestCase applies the style sheet, makes the output folder and loads one site that the tests
// share, so no test sets up channels itself. controlBar runs once per data row and channelPicker
// once; both set the state, show the widget, wait until it is exposed and only then shoot it.
class TstPlaybackControlsScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlBar_data();
    void controlBar();
    void channelPicker();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstPlaybackControlsScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site.reset(new TestSite);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir));
}

void TstPlaybackControlsScreens::cleanupTestCase()
{
    // The folder handed to LoadSite goes before the site, the reverse of the order they were made
    // in.
    m_dir.reset();
    m_site.reset();
}

void TstPlaybackControlsScreens::controlBar_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("normal") << 0 << "playback_control_bar";
    QTest::newRow("motion search") << 300 << "playback_control_bar_motion_search";
}

void TstPlaybackControlsScreens::controlBar()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new PlaybackPlayctrl(&host);
    layout->addWidget(bar);
    host.resize(1180, 42);
    bar->SetPlaybackType(type);
    PlaybackPaneState state;
    state.status.nPlayType = VIDEO_PLAY_RECORD;
    state.status.nPlaying = 1;
    state.status.lChnId = kMotion;
    state.nSpeed = PLAY_SPEED_FORWARD_4;
    bar->SetPlayCtrlStatus(false, RECORD_SRC_CENTER, false, state, false);
    if (type == 300)
        bar->OnBtnSmartCusotm(true);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::qWait(200);
    const QImage shot = ShootScreen(&host, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
    QVERIFY(HasContent(shot));
    // isVisible is true only when the ancestors are shown too, so these checks must follow
    // host.show(). The speed slider belongs to type 0 alone, smart_frame to type 300 alone.
    QVERIFY(bar->ui->sldSpeed->isVisible() == (type == 0));
    QVERIFY(bar->ui->smart_frame->isVisible() == (type == 300));
}

void TstPlaybackControlsScreens::channelPicker()
{
    PlaybackVideoChnPanel panel;
    // Filled before ReloadTree, so that the rebuilt node can take its mark from it; the comparison
    // below checks that mark.
    panel.m_lstPlayingChn = {kMotion};
    panel.resize(300, 480);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.ReloadTree();
    View(&panel)->expandAll();
    // The current row is put on another channel, so the picture shows the current row and the
    // playing mark apart.
    View(&panel)->setCurrentIndex(IndexOf(&panel, kNoLocal, TREE_NODE_CHN_VIDEO));
    QTest::qWait(300);
    QCOMPARE(Node(&panel, kMotion, TREE_NODE_CHN_VIDEO)->marks, QStringList{":/pic/status/res_bind.png"});
    const QImage shot =
        ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("playback_channel_picker"));
    QVERIFY(HasContent(shot));
}

HALVERN_TEST_MAIN(TstPlaybackControlsScreens)
#include "tst_playback_controls_screens.moc"
} // namespace tst_playback_controls_screens
