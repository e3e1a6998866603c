// The two-way audio screen on the demo site and its media engine: what each voice state
// shows, starting with a broadcast or a pending request, showing the screen, the pane's
// stop on the notifier thread, and the talk button's stop.
#include <QDialog>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "audio_fixture.h"
#include "audio_form.h"
#include "intercom_device.h"
#include "intercom_form.h"
#include "intercom_play_ctrl.h"
#include "intercom_status.h"
#include "my_messag_box.h"
#include "pane_worker.h"
#include "test_main.h"
#include "ui_intercom_play_ctrl.h"
#include "ui_intercom_status.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_intercom_form {

using namespace AudioFixture;

namespace {

// Reads the text after the question has been answered, which works because the label keeps it. The
// label must carry the object name Poplabel, as the lookup result is used without a check.
QString BoxText()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>("Poplabel")->text();
}

// The form owns the returned widget, so the pointer is good only while the form lives.
IntercomStatus* Status(IntercomForm& form)
{
    return form.findChild<IntercomStatus*>();
}
QString NameText(IntercomForm& form)
{
    return Status(form)->ui->lblName->text();
}
QString StatusText(IntercomForm& form)
{
    return Status(form)->ui->lblStatus->text();
}

std::string LiveArgs(const VideoPlay* pane, CHN_ID chn)
{
    // Compared as a whole string with the logged call, so order and spacing count: channel 5 in a
    // window with handle 4096 gives "chn=5 wnd=4096 stream=0".
    return "chn=" + std::to_string(chn) + " wnd=" + std::to_string(reinterpret_cast<quintptr>(pane->GetPlayWnd()))
        + " stream=0";
}

// The camera audio of "IPC-Gate" talking: the camera's video plays in the pane.
void ShowCameraTalk(IntercomForm& form)
{
    CVoiceStateInfo state = TalkState(kGateAudio);
    form.SetVoiceStatus(&state);
    // Frames arrive some time after the state is set, hence the polling. A timeout returns from
    // this helper only; the calling test runs on with the failure recorded.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(form.Pane()->GetPlayWnd()) >= 2, kServiceWaitMs);
}

// AvStopPlay calls for the pane's window made on a thread.
int StopsOn(const VideoPlay* pane, void* thread)
{
    int n = 0;
    const std::string wnd = "wnd=" + std::to_string(reinterpret_cast<quintptr>(pane->GetPlayWnd()));
    // The full argument text must match, so handle 12 is not mistaken for 123. Stops of the same
    // window made on other threads are left out.
    for (const SimControl::Call& call : SimControl::CallsOf("AvStopPlay"))
        n += call.thread == thread && call.args == wnd;
    return n;
}

} // namespace

class TstIntercomForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void voiceStates_data();
    void voiceStates();
    void broadcastQuestion_data();
    void broadcastQuestion();
    void pendingRequest();
    void showRereadsKeepsName();
    void stopPaneVideo_data();
    void stopPaneVideo();
    void talkButtonStopsAnyTalk_data();
    void talkButtonStopsAnyTalk();

private:
    // Lives from init() to cleanup(), that is, for one data row. Forms are locals of the test
    // functions, so they are gone before the site is.
    std::unique_ptr<TestSite> m_site;
};

void TstIntercomForm::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    // A failed check in init() makes Qt Test skip the test function, so no test runs without a
    // login.
    QCOMPARE(m_site->Login(), 0);
    MyMessagBox::ClearTestAnswers();
}

void TstIntercomForm::cleanup()
{
    // Queued answers and forced results are held outside the test object. One left unused by a
    // test that failed early would otherwise be taken by the next.
    MyMessagBox::ClearTestAnswers();
    SimControl::ClearForced();
    m_site.reset();
}

void TstIntercomForm::voiceStates_data()
{
    QTest::addColumn<qlonglong>("talk");
    QTest::addColumn<qlonglong>("active");
    QTest::addColumn<bool>("named");
    QTest::addColumn<qlonglong>("plays"); // -1: no live request
    QTest::addColumn<bool>("picture");
    // Repeats the channel that ShowCameraTalk() has just shown, and still expects one new live
    // request. The talk is on the audio channel, the request on the camera's video channel.
    QTest::newRow("camera audio") << qlonglong(kGateAudio) << 1LL << true << qlonglong(kGateVideo) << false;
    QTest::newRow("recorder audio") << qlonglong(kNvrAudio) << 1LL << true << -1LL << true;
    // Channels 0 and -1 both mean no talk, even with the active flag set.
    QTest::newRow("talk channel 0") << 0LL << 1LL << false << -1LL << false;
    QTest::newRow("talk channel -1") << -1LL << 1LL << false << -1LL << false;
    // The reverse case: a valid channel whose flag is 0 shows neither name nor status.
    QTest::newRow("talk not active") << qlonglong(kGateAudio) << 0LL << false << -1LL << false;
    QTest::newRow("channel nobody knows") << qlonglong(MakeChnId(77, 2)) << 1LL << false << -1LL << false;
}

void TstIntercomForm::voiceStates()
{
    QFETCH(qlonglong, talk);
    QFETCH(qlonglong, active);
    QFETCH(bool, named);
    QFETCH(qlonglong, plays);
    QFETCH(bool, picture);
    IntercomForm form;
    form.resize(800, 600);
    form.show();
    // isVisible() is false for children of a hidden window, so the checks on picture and pane need
    // the form on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Starts from a playing camera so that name, status and video are there to be cleared; on a
    // fresh form the empty rows would pass without proving anything.
    ShowCameraTalk(form);
    SimControl::ClearCalls();

    CVoiceStateInfo state = TalkState(talk, active);
    form.SetVoiceStatus(&state);
    // ChnName() is evaluated for named rows only, so the unknown channel is never looked up here.
    QCOMPARE(NameText(form), named ? QString("Channel: %1").arg(QString::fromStdString(ChnName(talk))) : QString());
    QCOMPARE(StatusText(form), named ? QString("Two-way audio in use") : QString());
    QCOMPARE(form.DevicePicture()->isVisible(), picture);
    QCOMPARE(form.Pane()->isVisible(), !picture);
    if (plays >= 0) {
        QTRY_COMPARE_WITH_TIMEOUT(Calls("AvPlayLive"), 1, kServiceWaitMs);
        // front() is valid because the line above has waited for exactly one call.
        QCOMPARE(SimControl::CallsOf("AvPlayLive").front().args, LiveArgs(form.Pane(), plays));
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(form.Pane()->GetPlayWnd()) >= 2, kServiceWaitMs);
    } else {
        // The pane is closed and nothing asks for live video.
        QTRY_COMPARE_WITH_TIMEOUT(SimControl::RenderedFrames(form.Pane()->GetPlayWnd()), 0LL, kServiceWaitMs);
        // Counted once the frames are gone, so a live request made before the pane closed is
        // caught too.
        QCOMPARE(Calls("AvPlayLive"), 0);
    }
}

void TstIntercomForm::broadcastQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("starts");
    QTest::newRow("No") << int(QDialog::Rejected) << 0;
    QTest::newRow("Yes") << int(QDialog::Accepted) << 1;
}

void TstIntercomForm::broadcastQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, starts);
    IntercomForm form;
    SimControl::StartBroadcast({kNvrAudio2});
    CVoiceStateInfo state;
    Svc()->AvGetVoiceStatus(state);
    // The form has to know of the broadcast before OnPlayAudio(), since the question depends on
    // it.
    form.SetVoiceStatus(&state);
    SimControl::ClearCalls();
    // Queued first because the question is asked and answered inside OnPlayAudio().
    MyMessagBox::QueueTestAnswer(answer);
    form.OnPlayAudio(kGateAudio);
    QCOMPARE(BoxText(), QString("Broadcast is in use. Stop now?"));
    if (starts)
        QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStartIntercom"), 1, kServiceWaitMs);
    // The start is requested asynchronously. Draining the worker before the last count exposes a
    // late start after "No" or a second one after "Yes".
    WaitPaneWorker(*form.Pane());
    QCOMPARE(Calls("AvStartIntercom"), starts);
}

void TstIntercomForm::pendingRequest()
{
    IntercomForm form;
    // Keeps the first request pending for the whole wait time, so it is still open when the second
    // one is made.
    SimControl::SetVoicePendingMs(kServiceWaitMs);
    QCOMPARE(Svc()->AvStartIntercom(kNvrAudio), 0);
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(QDialog::Accepted);
    form.OnPlayAudio(kGateAudio);
    // The box names the channel already being started, not the one just asked for.
    QCOMPARE(BoxText(),
        QString("Still processing the request to start audio from %1. Please wait.")
            .arg(QString::fromStdString(ChnName(kNvrAudio))));
    WaitPaneWorker(*form.Pane());
    // The first start was cleared from the log above, so 0 means that the second channel was never
    // requested, even with the box accepted.
    QCOMPARE(Calls("AvStartIntercom"), 0);
}

void TstIntercomForm::showRereadsKeepsName()
{
    IntercomForm form;
    form.show();
    QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
    CVoiceStateInfo state;
    Svc()->AvGetVoiceStatus(state);
    form.SetVoiceStatus(&state);
    const QString name = NameText(form);
    QVERIFY(!name.isEmpty());
    QCOMPARE(Svc()->AvSpeakerOpen(), 0);
    // The state given to the form is older than this volume, so the 42 expected on the slider must
    // come from a later read.
    QCOMPARE(Svc()->AvSetSpeakerVolume(42), 0);
    form.hide();
    SimControl::ClearCalls();
    form.show();
    QCOMPARE(Calls("AvGetVoiceStatus"), 1);
    // One state read but no channel lookup: the name has to survive from before the form was
    // hidden.
    QCOMPARE(Calls("GetChnInfo"), 0);
    QCOMPARE(NameText(form), name);
    QCOMPARE(form.findChild<IntercomPlayCtrl*>()->ui->sldSpeaker->value(), 42);
}

void TstIntercomForm::stopPaneVideo_data()
{
    QTest::addColumn<qlonglong>("talk");
    QTest::addColumn<int>("stops");
    QTest::newRow("no talk") << -1LL << 1;
    QTest::newRow("recorder audio, device picture") << qlonglong(kNvrAudio) << 1;
    // The camera's video belongs to the running talk, so a mere volume change must not stop it.
    // The other two rows expect one stop.
    QTest::newRow("camera audio") << qlonglong(kGateAudio) << 0;
}

void TstIntercomForm::stopPaneVideo()
{
    QFETCH(qlonglong, talk);
    QFETCH(int, stops);
    AudioForm page;
    IntercomForm& form = *page.Intercom();
    VoiceLog log;
    if (talk > 0) {
        QCOMPARE(Svc()->AvStartIntercom(talk), 0);
        QTRY_COMPARE_WITH_TIMEOUT(form.ShowsDevicePicture(), talk == kNvrAudio, kServiceWaitMs);
        // For camera audio the line above waits for false, which may hold before the talk arrives;
        // the ticked button shows that it has.
        QTRY_VERIFY_WITH_TIMEOUT(form.findChild<IntercomPlayCtrl*>()->ui->btnMic->isChecked(), kServiceWaitMs);
    }
    // Lets the notifications from the talk's start finish, so that their stops are cleared and not
    // counted below.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    SimControl::ClearCalls();
    // Any voice change: the page's notification runs on the notifier thread.
    QCOMPARE(Svc()->AvSetMicVolume(33), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Without a recorded thread nothing would match in StopsOn(), and the camera row's 0 would
    // pass for the wrong reason.
    QVERIFY(log.Thread());
    QCOMPARE(StopsOn(form.Pane(), log.Thread()), stops);
}

void TstIntercomForm::talkButtonStopsAnyTalk_data()
{
    QTest::addColumn<qlonglong>("window");
    QTest::newRow("talk window 0") << 0LL;
    QTest::newRow("talk window set") << 3LL;
}

void TstIntercomForm::talkButtonStopsAnyTalk()
{
    QFETCH(qlonglong, window);
    AudioForm page;
    page.resize(900, 600);
    page.show();
    page.InitPage();
    IntercomPlayCtrl* bar = page.Intercom()->findChild<IntercomPlayCtrl*>();
    SimControl::SetTalkWindow(window);
    QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
    // The button stays disabled until the bar learns of the talk, and a disabled button ignores
    // clicks.
    QTRY_VERIFY_WITH_TIMEOUT(bar->ui->btnMic->isEnabled(), kServiceWaitMs);
    SimControl::ClearCalls();
    QTest::mouseClick(bar->ui->btnMic, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStopIntercom"), 1, kServiceWaitMs);
    // The stop call alone is not enough: the bar must also return to its idle look, disabled and
    // offering a start.
    QTRY_VERIFY_WITH_TIMEOUT(!bar->ui->btnMic->isEnabled(), kServiceWaitMs);
    QCOMPARE(bar->ui->btnMic->toolTip(), QString("Start Two-way Audio"));
}

HALVERN_TEST_MAIN(TstIntercomForm)
#include "tst_intercom_form.moc"
} // namespace tst_intercom_form
