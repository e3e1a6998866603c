// The main window's library events, the alarm voice texts, the alarm sound player and
// the thumbnail thread.
#include <QImage>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include "frame_fixture.h"
#include "pic_transfer_thread.h"
#include "play_sound_handle.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_frame_events {

namespace {

// The demo site's first device with a channel, for the voice texts.
struct DemoSource {
    // An id of -1 means that nothing was found.
    DEV_ID device = -1;
    CHN_ID channel = -1;
    QString deviceName;
    QString orgName;
};

// Searches the organisations under parent 0 and one level below them, no deeper, and returns the
// first device that has a channel.
DemoSource FindSource()
{
    DemoSource src;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<COrgBean> orgs;
    svc->OrgGetOrgList(0, orgs);
    // Children are added to this copy and not to the list being walked, or the loop would reach
    // them too and go on down. With A and B on top, the result is A, B, then the children of A,
    // then those of B.
    std::list<COrgBean> all(orgs);
    for (const COrgBean& org : orgs) {
        std::list<COrgBean> sub;
        svc->OrgGetOrgList(org.lId, sub);
        all.insert(all.end(), sub.begin(), sub.end());
    }
    for (const COrgBean& org : all) {
        std::list<CDeviceBean> devices;
        svc->OrgGetDevList(org.lId, devices);
        for (const CDeviceBean& dev : devices) {
            std::list<CChannelBean> channels;
            svc->DevGetChannelList(dev.lId, 0, 0, channels);
            // A device without channels cannot be the source of an alarm raised on a channel, so
            // the search goes on.
            if (channels.empty())
                continue;
            src.device = dev.lId;
            src.channel = channels.front().lId;
            src.deviceName = QString::fromStdString(dev.strName);
            src.orgName = QString::fromStdString(org.strName);
            return src;
        }
    }
    // Reached with the ids still at -1 if no device has a channel.
    return src;
}

struct PlayCall {
    QString path;
    int times;
    QThread* thread;
};

// Records every play; made by the handler in its own thread.
class FakePlayer : public AlarmSoundPlayer
{
public:
    // The list is only borrowed: it belongs to the test object and has to outlive the player.
    explicit FakePlayer(QList<PlayCall>* plays) : m_plays(plays) {}
    void Play(const QString& path, int times) override
    {
        QMutexLocker lock(&s_mutex);
        m_plays->append({path, times, QThread::currentThread()});
    }
    // Static, so that all players share one lock for the list they append to, whichever thread
    // they play in.
    static QMutex s_mutex;

private:
    QList<PlayCall>* m_plays;
};
QMutex FakePlayer::s_mutex;

bool SetSound(int enable, int mode, int repeat)
{
    CAlarmParam param;
    // The current settings are read first, so that the fields not set below are written back as
    // they were.
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_ALARM, &param);
    param.nSoundEnable = enable;
    param.nGeneralMode = mode;
    param.nRepeat = repeat;
    param.strGeneralSound = "/sounds/alarm.wav";
    return CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_ALARM, &param) == 0;
}

// The file type follows from the suffix of the path. A failed save marks the test as failed but
// returns only from this helper.
void WritePicture(const QString& path, const QSize& size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}

} // namespace

class TstFrameEvents : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linkageFailures_data();
    void linkageFailures();
    void failureCode();
    void voiceTexts_data();
    void voiceTexts();
    void voiceTextLookupFails();
    void otherEventsStayOnTheLibraryThread();

    void alarmSound_data();
    void alarmSound();
    void alarmSettingsUnreadable();
    void soundPlaysInItsThread();

    void thumbnails();
    void thumbnailThreadsTakeTurns();

private:
    std::unique_ptr<FrameFixture> m_fx;
    QList<PlayCall> m_plays;
};

void TstFrameEvents::init()
{
    // The test object lives through all tests, so plays left over from the one before have to go.
    m_plays.clear();
    // Set before the fixture builds the frame, so that the frame's sound handler gets the
    // recording player and no sound is heard.
    PlaySoundHandle::SetPlayerFactory([this] { return new FakePlayer(&m_plays); });
    m_fx.reset(new FrameFixture);
    QVERIFY(m_fx->IsValid());
}

void TstFrameEvents::cleanup()
{
    // The frame goes first, while the factory that its sound handler relies on is still in place.
    m_fx.reset();
    PlaySoundHandle::SetPlayerFactory(nullptr);
}

void TstFrameEvents::linkageFailures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("text");
    QTest::newRow("preset") << SvcEvent::Linkage::kPresetFailed << true << "Failed to go to the alarm-triggered preset of %1(%2).";
    QTest::newRow("alarm output") << SvcEvent::Linkage::kAlarmOutFailed << true << "Failed to trigger alarm output of %1(%2).";
    // A device number that the site does not know leaves the name empty, but the notice is still
    // shown with its reason.
    QTest::newRow("unknown device") << SvcEvent::Linkage::kAlarmOutFailed << false << "Failed to trigger alarm output of %1(%2).";
}

void TstFrameEvents::linkageFailures()
{
    QFETCH(int, type);
    QFETCH(bool, known);
    QFETCH(QString, text);
    const DemoSource src = FindSource();
    QVERIFY(src.device > 0);
    SimControl::RaiseLinkageFailure(type, known ? src.device : 987654, 2005);
    // Flushing gets the event out of the library. The notice itself appears in the window's
    // thread, so the check below keeps the event loop running until it does.
    QVERIFY(SimControl::FlushEvents());
    const QString reason = TxtErrCode::GetInstance()->GetErrorTextInSentence(2005);
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign in the device name is
    // not taken for a placeholder.
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->notices, QStringList{"0:" + text.arg(known ? src.deviceName : QString(), reason)}, kServiceWaitMs);
}

void TstFrameEvents::failureCode()
{
    SimControl::RaiseFailure(5092);
    QVERIFY(SimControl::FlushEvents());
    // A plain failure shows the error text as it stands, where a linkage failure puts the
    // in-sentence form into a longer message.
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->notices, QStringList{"0:" + TxtErrCode::GetInstance()->GetErrorText(5092)}, kServiceWaitMs);
}

void TstFrameEvents::voiceTexts_data()
{
    QTest::addColumn<QStringList>("templates");
    QTest::addColumn<QStringList>("expected");
    // %0 org, %1 device, %2 second text, %3 first text, %4 type text, each padded.
    QTest::newRow("device then a word") << QStringList{"${1} alarm"} << QStringList{" %1  alarm"};
    QTest::newRow("every placeholder") << QStringList{"${0}|${1}|${2}|${3}|${4}"}
                                       << QStringList{" %0 | %1 | %2 | %3 | %4 "};
    // Each placeholder keeps its own padding, which gives two spaces between neighbours. ${5} has
    // no value and stays as written.
    QTest::newRow("twice, and an unknown number") << QStringList{"${3}${3}${5}"} << QStringList{" %3  %3 ${5}"};
    QTest::newRow("case and shape kept") << QStringList{"$1 {1} ${ 1}"} << QStringList{"$1 {1} ${ 1}"};
    QTest::newRow("two templates in order") << QStringList{"a${2}", "b"} << QStringList{"a %2 ", "b"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TstFrameEvents::voiceTexts()
{
    QFETCH(QStringList, templates);
    QFETCH(QStringList, expected);
    const DemoSource src = FindSource();
    CAlarmBean alarm;
    alarm.nType = 501;
    // The alarm names only its channel; the device and organisation names in the text have to be
    // looked up from it.
    alarm.lSrcId = src.channel;
    alarm.strText1 = "first";
    alarm.strText2 = "second";
    std::list<std::string> list;
    for (const QString& t : templates)
        list.push_back(t.toStdString());
    QSignalSpy sent(m_fx->frame.get(), &Frame::sendSoundText);
    SimControl::RaiseVoiceTexts(alarm, list);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), expected.size(), kServiceWaitMs);
    for (int i = 0; i < expected.size(); ++i) {
        QString want = expected.at(i);
        // Turns the expected pattern into real text: " %1  alarm" becomes the device's name with a
        // space on each side, then the rest.
        want.replace("%0", src.orgName).replace("%1", src.deviceName).replace("%2", "second");
        // %4 stands for the text of alarm type 501, set above.
        want.replace("%3", "first").replace("%4", QStringLiteral("Motion Detection Started"));
        QCOMPARE(sent.at(i).at(0).toString(), want);
    }
    QVERIFY(m_fx->notices.isEmpty());
}

void TstFrameEvents::voiceTextLookupFails()
{
    CAlarmBean alarm;
    alarm.nType = 501;
    // A channel of a device that the site does not have, so the name lookup for the templates must
    // fail.
    alarm.lSrcId = MakeChnId(987654, 1);
    QSignalSpy sent(m_fx->frame.get(), &Frame::sendSoundText);
    SimControl::RaiseVoiceTexts(alarm, {"${1}", "${0}"});
    QVERIFY(SimControl::FlushEvents());
    // Two templates need the lookup, yet the user gets a single notice.
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->notices.size(), 1, kServiceWaitMs);
    QVERIFY(m_fx->notices.first().startsWith("0:"));
    QCOMPARE(sent.size(), 0);
    // A sound asked for now plays after anything asked for before it.
    QVERIFY(SetSound(1, 0, 7));
    emit m_fx->frame->sendSoundText(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!m_plays.isEmpty() && m_plays.last().times == 7, kServiceWaitMs);
    // The marked play is the only one, so the failed templates started no sound.
    QCOMPARE(m_plays.size(), 1);
}

void TstFrameEvents::otherEventsStayOnTheLibraryThread()
{
    QSignalSpy reported(m_fx->frame.get(), &Frame::report_event);
    SimControl::RaiseRecordList({1, 2, 3});
    SimControl::RaiseEvent(SvcEvent::Failures::kGroup, SvcEvent::Walls::kAlarmLinkEnd, 1, 2, 3);
    SimControl::RaiseEvent(SvcEvent::AlarmVoice::kGroup, SvcEvent::AlarmVoice::kVoiceTexts - 1, 1, 2, 3);
    QVERIFY(SimControl::FlushEvents());
    // 87 comes over (its copy freed there) and shows nothing; the others never cross.
    QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, kServiceWaitMs);
    // Delivers whatever calls are still queued, so that the empty notice list is not just a matter
    // of checking too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QVERIFY(m_fx->notices.isEmpty());
    // A copy still queued when the window goes is freed with it.
    SimControl::RaiseRecordList({4});
    QVERIFY(SimControl::FlushEvents());
    // Destroys the frame without running the event loop first, which leaves the record list event
    // undelivered.
    m_fx->frame.reset();
}

void TstFrameEvents::alarmSound_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("times"); // 0: nothing plays
    // In mode 0 the sound file plays whether or not there is a text, as often as the repeat
    // setting says.
    QTest::newRow("local, 3") << 1 << 0 << 3 << "text" << 3;
    QTest::newRow("local, 10") << 1 << 0 << 10 << "" << 10;
    QTest::newRow("off") << 0 << 0 << 5 << "" << 0;
    QTest::newRow("TTS with a text") << 1 << 1 << 5 << "text" << 0;
    // In mode 1 the file is the fallback: it plays only when the text is empty.
    QTest::newRow("TTS without a text") << 1 << 1 << 5 << "" << 5;
    QTest::newRow("no repeats") << 1 << 0 << 0 << "" << 0;
}

void TstFrameEvents::alarmSound()
{
    QFETCH(int, enable);
    QFETCH(int, mode);
    QFETCH(int, repeat);
    QFETCH(QString, text);
    QFETCH(int, times);
    QVERIFY(SetSound(enable, mode, repeat));
    // This handler lives in the test's own thread and is called directly, so the play list is
    // complete when the call returns and nothing has to be waited for.
    PlaySoundHandle handler;
    handler.OnPlayAlarmSound(text);
    if (times == 0) {
        QCOMPARE(m_plays.size(), 0);
        return;
    }
    QCOMPARE(m_plays.size(), 1);
    QCOMPARE(m_plays.first().path, QString("/sounds/alarm.wav"));
    QCOMPARE(m_plays.first().times, times);
}

void TstFrameEvents::alarmSettingsUnreadable()
{
    // These settings would play three times, so silence below can only come from the failed read.
    // They are stored first because SetSound reads the settings itself and would meet the forced
    // result.
    QVERIFY(SetSound(1, 0, 3));
    SimControl::ForceResult("GetSysConfig", 1000, 1);
    // The handler lives in another thread, so the call is queued there and the error comes back as
    // a notice in the window.
    QMetaObject::invokeMethod(m_fx->frame->SoundHandler(), "OnPlayAlarmSound", Q_ARG(QString, QString()));
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->notices, QStringList{"0:" + TxtErrCode::GetInstance()->GetErrorText(1000)}, kServiceWaitMs);
    QCOMPARE(m_plays.size(), 0);
}

void TstFrameEvents::soundPlaysInItsThread()
{
    QVERIFY(SetSound(1, 0, 1));
    emit m_fx->frame->sendSoundText(QString());
    emit m_fx->frame->sendSoundText(QString());
    // Two requests give two plays; they are not merged into one.
    QTRY_COMPARE_WITH_TIMEOUT(m_plays.size(), 2, kServiceWaitMs);
    QCOMPARE(m_plays.at(0).thread, m_fx->frame->SoundHandler()->thread());
    // Playing must not hold up the thread that runs the window.
    QVERIFY(m_plays.at(0).thread != QThread::currentThread());
}

void TstFrameEvents::thumbnails()
{
    QTemporaryDir dir;
    // Both paths end in a slash because file names are appended to them directly.
    const QString pics = dir.path() + "/pics/";
    const QString thumbs = dir.path() + "/thumbs/";
    QVERIFY(QDir().mkpath(pics) && QDir().mkpath(thumbs));
    WritePicture(pics + "new.png", QSize(400, 300), Qt::red);
    WritePicture(pics + "kept.jpg", QSize(400, 300), Qt::green);
    WritePicture(thumbs + "kept.jpg", QSize(10, 10), Qt::blue);
    WritePicture(thumbs + "orphan.png", QSize(10, 10), Qt::blue);
    // Has a picture's suffix but no picture in it, so it cannot be loaded and must get no
    // thumbnail.
    QFile bad(pics + "broken.png");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    QFile other(thumbs + "notes.txt");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    PicTransferThread::Transfer(pics, thumbs);
    // Thumbnails have a fixed size and the picture is stretched to fit: keeping the proportions,
    // 400 by 300 would give 160 by 120.
    QCOMPARE(QImage(thumbs + "new.png").size(), QSize(174, 120));
    // A thumbnail with the name of an existing picture is kept as it is; a new one would measure
    // 174 by 120.
    QCOMPARE(QImage(thumbs + "kept.jpg").size(), QSize(10, 10));
    QVERIFY(!QFile::exists(thumbs + "orphan.png"));
    QVERIFY(!QFile::exists(thumbs + "broken.png"));
    // Only leftover pictures are removed, not other files that lie in the thumbnail folder.
    QVERIFY(QFile::exists(thumbs + "notes.txt"));
    QCOMPARE(QImage(pics + "new.png").size(), QSize(400, 300));
    // The three pictures plus the two dot entries make 5, so the source folder gained and lost
    // nothing.
    QCOMPARE(QDir(pics).count(), 5u); // with "." and ".."
}

void TstFrameEvents::thumbnailThreadsTakeTurns()
{
    const QString pics = QString::fromStdString(CCommonUtil::GetPicTempDir());
    const QString thumbs = QString::fromStdString(CCommonUtil::GetLitPicTempDir());
    WritePicture(pics + "a.png", QSize(300, 200), Qt::red);
    QMutex mutex(QMutex::Recursive);
    // The test holds the lock before the thread starts, so the thread has to wait for its turn.
    // The mutex is declared before the thread because it has to outlive it.
    mutex.lock();
    PicTransferThread first(&mutex);
    first.start();
    // wait() returns false when the time runs out, which means that the thread is still blocked.
    QVERIFY(!first.wait(200));
    QVERIFY(!QFile::exists(thumbs + "a.png"));
    mutex.unlock();
    QVERIFY(first.wait(10000));
    QVERIFY(QFile::exists(thumbs + "a.png"));

    // One thread per login, each let go once finished.
    Frame& frame = *m_fx->frame;
    frame.RestoreState();
    frame.RestoreState();
    // Finished threads are dropped through the event loop, so the count is polled until it reaches
    // zero.
    QTRY_COMPARE_WITH_TIMEOUT(frame.ThumbnailThreadCount(), size_t(0), kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstFrameEvents)
#include "tst_frame_events.moc"
} // namespace tst_frame_events
