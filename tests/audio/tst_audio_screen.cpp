// The audio page under X with the shipped style sheet, talking with the camera audio of
// "IPC-Gate": the camera's video in the pane, the status line and the control bar; and
// the broadcast screen with a broadcast over three channels, one of them offline. The
// pictures are kept for people to look at.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTableWidget>
#include <QtTest>

#include "audio_fixture.h"
#include "audio_form.h"
#include "broadcast_form.h"
#include "intercom_form.h"
#include "intercom_play_ctrl.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "ui_intercom_play_ctrl.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_audio_screen {

using namespace AudioFixture;

class TstAudioScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void talking();
    void broadcasting();
};

void TstAudioScreen::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath with "." creates the directory itself, parents included, and also succeeds when it
    // already exists.
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstAudioScreen::talking()
{
    UseSmallMediaClips();
    // Declared before the page, so it is destroyed after it and the site is still there while the
    // page is torn down.
    TestSite site;
    QCOMPARE(site.Login(), 0);
    AudioForm page;
    page.resize(1100, 680);
    page.InitPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, kServiceWaitMs));
    QCOMPARE(Svc()->AvSpeakerOpen(), 0);
    QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
    IntercomForm* form = page.Intercom();
    QTRY_VERIFY_WITH_TIMEOUT(form->findChild<IntercomPlayCtrl*>()->ui->btnMic->isChecked(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(form->Pane()->GetPlayWnd()) >= 5, kServiceWaitMs);
    const QString seen = VideoOnScreen(QWidget::find(WId(form->Pane()->GetPlayWnd())), kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QVERIFY(WaitPainted(&page));
    const QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("audio_page_talk"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"Two-way Audio"}), QString());
    QCOMPARE(FirstBlankButton(form), QString());
}

void TstAudioScreen::broadcasting()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    BroadcastForm form;
    form.resize(1400, 560);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kServiceWaitMs));
    // The channel goes offline before the broadcast starts, yet it stays in the list as an entry
    // of its own, hence three entries and three rows below.
    QVERIFY(SimControl::SetChannelStatus(kNvrAudio2, 2005));
    SimControl::StartBroadcast({kNvrAudio, kNvrAudio2, kGateAudio});
    CVoiceStateInfo state;
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->AvGetVoiceStatus(state) == 0 && state.lstBroadcast.size() == 3, kServiceWaitMs);
    // The form stands alone here, without an AudioForm around it, so the test hands it the state
    // it has just read.
    form.SetVoiceStatus(&state);
    QCOMPARE(form.findChild<QTableWidget*>("tableWidget")->rowCount(), 3);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("broadcast_screen"));
    QVERIFY(HasContent(shot));
    auto* table = form.findChild<QTableWidget*>("tableWidget");
    // If the cell has no item, "?" is searched for instead, so that a null item is not
    // dereferenced.
    QCOMPARE(MissingText(shot, &form, {table->item(0, 1) ? table->item(0, 1)->text() : QString("?")}), QString());
    QCOMPARE(FirstBlankButton(&form), QString());
}

HALVERN_TEST_MAIN(TstAudioScreen)
#include "tst_audio_screen.moc"
} // namespace tst_audio_screen
