// The audio page: its tab by right, the hidden broadcast screen, the stops at page
// initialisation and close, and the voice state handed from the notifier thread to
// both screens, also while the page dies.
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

#include "audio_fixture.h"
#include "audio_form.h"
#include "broadcast_form.h"
#include "live_blocks.h"
#include "intercom_form.h"
#include "intercom_play_ctrl.h"
#include "pane_worker.h"
#include "test_main.h"
#include "ui_audio_form.h"
#include "ui_intercom_play_ctrl.h"
#include "video_types.h"

namespace tst_audio_form {

using namespace AudioFixture;

namespace {

IntercomPlayCtrl* TalkBar(AudioForm& page)
{
    return page.Intercom()->findChild<IntercomPlayCtrl*>();
}
IntercomPlayCtrl* BroadcastBar(AudioForm& page)
{
    return page.Broadcast()->findChild<IntercomPlayCtrl*>();
}

// A talk on the recorder's audio that the page has heard of, with the talk window set.
void StartTalk(AudioForm& page, long long window)
{
    SimControl::SetTalkWindow(window);
    QCOMPARE(Svc()->AvStartIntercom(kNvrAudio), 0);
    QTRY_VERIFY_WITH_TIMEOUT(TalkBar(page)->ui->btnMic->isChecked(), kServiceWaitMs);
    // What the page's pane asked for the talk has reached the library before the count.
    WaitPaneWorker(*page.findChild<IntercomForm*>()->Pane());
    SimControl::ClearCalls();
}

} // namespace

class TstAudioForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void tabsByRight_data();
    void tabsByRight();
    void initStopsAnyTalk_data();
    void initStopsAnyTalk();
    void pageCloseStops_data();
    void pageCloseStops();
    void notificationReachesBothScreens();
    void rapidNotificationsInOrder();
    void freedWithCopiesQueued();
    void dyingWhileNotified();
    void waitingPageStopsAtLogin();
    void waitingPageHandsStateOn();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAudioForm::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAudioForm::cleanup()
{
    SimControl::ClearForced();
    m_site.reset();
}

void TstAudioForm::tabsByRight_data()
{
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("right 5") << true << QStringList{"Two-way Audio"};
    QTest::newRow("without right 5") << false << QStringList();
}

void TstAudioForm::tabsByRight()
{
    QFETCH(bool, granted);
    QFETCH(QStringList, tabs);
    AudioForm page;
    page.resize(900, 600);
    page.show();
    SimControl::Grant(5, granted);
    for (int round = 0; round < 2; ++round) {
        SimControl::ClearCalls();
        page.InitPage();
        QStringList shown;
        for (int i = 0; i < page.ui->tabWidget->count(); ++i)
            shown << page.ui->tabWidget->tabText(i);
        QCOMPARE(shown, tabs);
        QCOMPARE(page.Intercom()->isVisibleTo(&page), granted);
        QVERIFY(page.Broadcast()->isHidden());
        // Sent at every initialisation, also with no broadcast running.
        QCOMPARE(Calls("AvStopBroadcast"), 1);
    }
}

void TstAudioForm::initStopsAnyTalk_data()
{
    QTest::addColumn<qlonglong>("window");
    QTest::newRow("talk window 0") << 0LL;
    QTest::newRow("talk window set") << 7LL;
}

void TstAudioForm::initStopsAnyTalk()
{
    QFETCH(qlonglong, window);
    AudioForm page;
    StartTalk(page, window);
    page.InitPage();
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStopIntercom"), 1, kServiceWaitMs);
    // The stop has run to its end on the pane's worker.
    WaitPaneWorker(*page.findChild<IntercomForm*>()->Pane());
    QCOMPARE(Calls("AvStopIntercom"), 1);
    CVoiceStateInfo now;
    Svc()->AvGetVoiceStatus(now);
    QCOMPARE(now.lTalkActive, 0LL);
}

void TstAudioForm::pageCloseStops_data()
{
    QTest::addColumn<qlonglong>("window");
    QTest::addColumn<int>("stops");
    QTest::newRow("talk window 0") << 0LL << 1;
    QTest::newRow("talk window set") << 7LL << 0;
}

void TstAudioForm::pageCloseStops()
{
    QFETCH(qlonglong, window);
    QFETCH(int, stops);
    AudioForm page;
    StartTalk(page, window);
    page.OnPageClose();
    QCOMPARE(Calls("AvStopBroadcast"), 1);
    if (stops)
        QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStopIntercom"), 1, kServiceWaitMs);
    WaitPaneWorker(*page.findChild<IntercomForm*>()->Pane());
    QCOMPARE(Calls("AvStopIntercom"), stops);
}

void TstAudioForm::notificationReachesBothScreens()
{
    AudioForm page;
    page.InitPage();
    QVERIFY(!TalkBar(page)->ui->btnMic->isChecked());
    QVERIFY(!BroadcastBar(page)->ui->btnSpeaker->isChecked());
    SimControl::StartBroadcast({kNvrAudio});
    QTRY_VERIFY_WITH_TIMEOUT(BroadcastBar(page)->ui->btnSpeaker->isChecked(), kServiceWaitMs);
    QCOMPARE(BroadcastBar(page)->ui->btnSpeaker->toolTip(), QString("Stop Voice Broadcast"));
    QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
    QTRY_VERIFY_WITH_TIMEOUT(TalkBar(page)->ui->btnMic->isChecked(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!BroadcastBar(page)->ui->btnSpeaker->isChecked(), kServiceWaitMs);
}

void TstAudioForm::rapidNotificationsInOrder()
{
    AudioForm page;
    QSlider* mic = TalkBar(page)->ui->sldMic;
    QSignalSpy values(mic, &QSlider::valueChanged);
    // Both notifications are told while the GUI thread is busy: two copies wait in the
    // page's queue and are shown in the order they were told.
    QCOMPARE(Svc()->AvSetMicVolume(10), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(Svc()->AvSetMicVolume(20), 0);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCOMPARE(values.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(values.count(), 2, kServiceWaitMs);
    QCOMPARE(values.at(0).at(0).toInt(), 10);
    QCOMPARE(values.at(1).at(0).toInt(), 20);
}

void TstAudioForm::freedWithCopiesQueued()
{
    // Each page goes with its copies still queued and frees them.
    const int changes = 300;
    const long long told = SimControl::VoiceNotifications();
    LiveBlocks::Watch(sizeof(CVoiceStateInfo));
    for (int round = 0; round < 4; ++round) {
        auto* page = new AudioForm;
        page->InitPage();
        for (int i = 0; i < changes; ++i)
            QCOMPARE(Svc()->AvSetSpeakerVolume((round * changes + i) % 256), 0);
        QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
        delete page;
    }
    QCoreApplication::processEvents();
    const int left = LiveBlocks::Stop();
    QVERIFY(SimControl::VoiceNotifications() - told >= 4 * changes);
    QVERIFY2(left < changes / 2, qPrintable(QString("%1 blocks left").arg(left)));
}

void TstAudioForm::dyingWhileNotified()
{
    std::atomic<bool> running{true};
    std::thread changer([&] {
        for (int i = 0; running; ++i)
            Svc()->AvSetSpeakerVolume(i % 256);
    });
    for (int round = 0; round < 5; ++round) {
        auto* page = new AudioForm;
        page->InitPage();
        QTest::qWait(20);
        delete page;
    }
    running = false;
    changer.join();
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
}

namespace {

std::unique_ptr<AudioForm> WaitingPage()
{
    const PageForm::DeferBuilding lazy;
    return std::unique_ptr<AudioForm>(new AudioForm);
}

// Delivers what the page was told so far.
void Deliver(AudioForm& page)
{
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::sendPostedEvents(&page, QEvent::MetaCall);
}

} // namespace

void TstAudioForm::waitingPageStopsAtLogin()
{
    std::unique_ptr<AudioForm> page = WaitingPage();
    QVERIFY(!page->IsBuilt());
    QVERIFY(!page->Intercom() && !page->Broadcast());
    QCOMPARE(page->findChildren<QWidget*>().size(), 0);
    // A talk that leaving the page would keep: a login stops it all the same.
    SimControl::SetTalkWindow(7);
    QCOMPARE(Svc()->AvStartIntercom(kNvrAudio), 0);
    Deliver(*page);
    SimControl::ClearCalls();
    page->InitForUser();
    QVERIFY(!page->IsBuilt());
    QCOMPARE(Calls("AvStopBroadcast"), 1);
    QCOMPARE(Calls("AvStopIntercom"), 1);
    CVoiceStateInfo now;
    Svc()->AvGetVoiceStatus(now);
    QCOMPARE(now.lTalkActive, 0LL);
    // Opened later, the page is set up for that login.
    page->EnsureBuilt();
    QCOMPARE(page->ui->tabWidget->count(), 1);
    QVERIFY(page->Broadcast()->isHidden());
}

void TstAudioForm::waitingPageHandsStateOn()
{
    std::unique_ptr<AudioForm> page = WaitingPage();
    SimControl::StartBroadcast({kNvrAudio});
    Deliver(*page);
    page->EnsureBuilt();
    QVERIFY(BroadcastBar(*page)->ui->btnSpeaker->isChecked());
    QCOMPARE(BroadcastBar(*page)->ui->btnSpeaker->toolTip(), QString("Stop Voice Broadcast"));
    // Built, it follows the state as a page built at once does.
    QCOMPARE(Svc()->AvStartIntercom(kGateAudio), 0);
    QTRY_VERIFY_WITH_TIMEOUT(TalkBar(*page)->ui->btnMic->isChecked(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!BroadcastBar(*page)->ui->btnSpeaker->isChecked(), kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstAudioForm)
#include "tst_audio_form.moc"
} // namespace tst_audio_form
