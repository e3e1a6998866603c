// A pane playing a demo channel on an X screen with the shipped style sheet, its
// toolbar, status overlay and position slider shown as on hover: the controls must
// stay above the decoded video in the pane's native window. The picture is kept.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>

#include "custom_slider.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status.h"
#include "video_speed.h"
#include "video_volume.h"

namespace tst_video_chrome_screen {

namespace {
const CHN_ID kOnline = MakeChnId(1, 1);

// The colour the style sheet gives the toolbar's strip.
const QColor kStrip(0x14, 0x18, 0x1e);

bool Near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 && qAbs(a.blue() - b.blue()) < 8;
}

} // namespace

class TstVideoChromeScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chromeAboveVideo();
};

void TstVideoChromeScreen::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstVideoChromeScreen::chromeAboveVideo()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    VideoPlay pane(true, 0, 0);
    pane.resize(640, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane, kServiceWaitMs));
    emit pane.play_live(pane.GetPlayWnd(), kOnline, 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.GetPlayWnd()) > 2, kServiceWaitMs);
    pane.RefreshPlayStatus();

    // The pane uncovers the picture while video plays.
    pane.findChild<QWidget*>(QStringLiteral("frame_BK"))->hide();
    // What the pane does on hover over a pane with video.
    const int w = pane.width();
    const int h = pane.height();
    VideoPlayCtrl* ctrl = pane.GetCtrl();
    ctrl->setGeometry(1, h - 23, w - 2, 22);
    ctrl->show();
    ctrl->ShowCtrl();
    VideoPlayStatus* overlay = pane.GetStatus();
    overlay->SetPausedMark(true);
    overlay->SetCloseVisible(true);
    overlay->move(w - overlay->width() - 1, 1);
    CustomSlider* slider = pane.GetSlider();
    slider->setGeometry(1, h - 31, w - 2, 8);
    slider->setValue(400);
    slider->show();
    auto* info = ctrl->findChild<QLabel*>(QStringLiteral("labCamInfo"));
    QTRY_VERIFY_WITH_TIMEOUT(info->text().contains(QStringLiteral("x")), kServiceWaitMs);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\(\\d+(\\.\\d\\d)?[kM]bps, \\d+x\\d+\\)$")).match(info->text()).hasMatch(),
        qPrintable(info->text()));
    QTest::qWait(600);

    const QRect area(pane.mapToGlobal(QPoint(0, 0)), pane.size());
    const QImage shot = pane.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QVERIFY(shot.save(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).filePath(QStringLiteral("video_pane_chrome.png"))));
    // The strip between the buttons and the label is the toolbar's, not the video's.
    const QPoint strip = ctrl->mapTo(&pane, QPoint(ctrl->width() * 3 / 5, 2));
    QVERIFY2(Near(shot.pixelColor(strip), kStrip), qPrintable(shot.pixelColor(strip).name()));
    // The close button's cross sits in the top-right corner over the video.
    QPushButton* closeButton = overlay->findChild<QPushButton*>(QStringLiteral("CloseBtn3"));
    QVERIFY(closeButton->isVisible());
    const QPoint cross = closeButton->mapTo(&pane, closeButton->rect().center());
    QVERIFY2(shot.pixelColor(cross).lightness() > 150, qPrintable(shot.pixelColor(cross).name()));
    // The video shows around them.
    const QColor background(0x1e, 0x22, 0x29);
    int videoPixels = 0;
    for (int y = 40; y < h - 60; y += 20)
        for (int x = 20; x < w - 20; x += 20)
            videoPixels += Near(shot.pixelColor(x, y), background) ? 0 : 1;
    QVERIFY2(videoPixels > 100, qPrintable(QString::number(videoPixels)));

    // The pop-ups as they open from the toolbar.
    const QDir dir(QStringLiteral(HALVERN_SCREENSHOT_DIR));
    auto* talk = ctrl->findChild<QPushButton*>(QStringLiteral("Intercom"));
    talk->show();
    talk->setChecked(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(talk, &enter);
    QVERIFY(QTest::qWaitForWindowExposed(ctrl->GetTalkPopup(), kServiceWaitMs));
    QVERIFY(ctrl->GetTalkPopup()->grab().save(dir.filePath(QStringLiteral("video_pane_volume.png"))));
    QTest::mouseClick(ctrl->findChild<QPushButton*>(QStringLiteral("PlaybackSpeed")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(ctrl->GetSpeedPopup(), kServiceWaitMs));
    ctrl->SetPlaySpeedText(5);
    QVERIFY(ctrl->GetSpeedPopup()->grab().save(dir.filePath(QStringLiteral("video_pane_speed.png"))));
}

HALVERN_TEST_MAIN(TstVideoChromeScreen)
#include "tst_video_chrome_screen.moc"
} // namespace tst_video_chrome_screen
