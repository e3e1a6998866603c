// The pane player operations of the library on the demo site: live, errors,
// recording, snapshots, file play and recorded playback, with their events.

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QTest>

#include "media/media_clip.h"
#include "media_fixture.h"
#include "svc_events.h"
#include "svc_player.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_media_ops {

namespace {

CHN_ID Channel(int device, int number) { return (static_cast<long long>(number) << 32) | device; }

class PlayEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Seen s{e->nType, e->w1, e->w2, std::string()};
        if (e->nType == SvcEvent::LivePage::kLocalRecordStopped && e->w1)
            s.path = *reinterpret_cast<std::string*>(e->w1);
        m_seen.push_back(s);
    }
    struct Seen {
        int type;
        long long w1;
        long long w2;
        std::string path;
    };
    std::vector<Seen> All()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    int Count(int type, void* wnd, long long w2 = -1)
    {
        int n = 0;
        for (const auto& s : All())
            n += s.type == type && (!wnd || s.w1 == reinterpret_cast<long long>(wnd)) && (w2 < 0 || s.w2 == w2);
        return n;
    }
    bool Wait(int type, void* wnd, long long w2, int count, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (Count(type, wnd, w2) < count && t.elapsed() < ms)
            QTest::qWait(10);
        return Count(type, wnd, w2) >= count;
    }

private:
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

}  // namespace

class TstMediaOps : public QObject
{
    Q_OBJECT

private:
    TestSite* m_site = nullptr;
    PlayEvents m_events;
    CServiceManager* Svc() { return CServiceManager::GetInstance(); }
    int PlayType(void* wnd)
    {
        CPlayStatusBean s;
        Svc()->AvPlayGetStatus(wnd, s);
        return s.nPlayType;
    }

private slots:
    void initTestCase()
    {
        SimControl::SetMediaStreamSize(0, 320, 240);
        SimControl::SetMediaStreamSize(1, 256, 192);
        SimControl::SetMediaStreamSize(2, 160, 120);
        SimControl::SetMediaClipSeconds(4);
    }
    void init()
    {
        m_site = new TestSite;
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
        Svc()->AttachServiceEvent(&m_events, std::list<int>{SvcEvent::Panes::kGroup, SvcEvent::LivePage::kGroup});
    }
    void cleanup()
    {
        MediaEngine::Instance().StopAll();
        initTestCase();
        Svc()->DetachServiceEvent(&m_events, std::list<int>{SvcEvent::Panes::kGroup, SvcEvent::LivePage::kGroup});
        delete m_site;
        m_site = nullptr;
    }

    void liveShowsEachChannelsStream_data();
    void liveShowsEachChannelsStream();
    void liveThatCannotStartReportsWhy();
    void localRecordingSnapshotAndFilePlay();
    void recordedPlaybackFollowsItsControls();
    void recordedPlaybackOfTheStoresDay();
    void nothingToPlayAfterNow();
    void innerCallsAreNotTheCallers();
};

void TstMediaOps::liveShowsEachChannelsStream_data()
{
    // Each row is written through the library first: the camera then sends that encoding.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("encode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    QTest::newRow("1.1 sub CIF H.264 10 fps") << 1 << 1 << int(VIDEO_ENC_H264) << QSize(352, 288) << 10;
    QTest::newRow("1.1 main 720P H.265 15 fps") << 1 << 0 << int(VIDEO_ENC_H265) << QSize(1280, 720) << 15;
    QTest::newRow("1.2 main 1080P H.264 20 fps") << 2 << 0 << int(VIDEO_ENC_H264) << QSize(1920, 1080) << 20;
    QTest::newRow("1.3 main D1 MJPEG 8 fps") << 3 << 0 << int(VIDEO_ENC_MJPEG) << QSize(720, 576) << 8;
}

void TstMediaOps::liveShowsEachChannelsStream()
{
    QFETCH(int, number);
    QFETCH(int, stream);
    QFETCH(int, encode);
    QFETCH(QSize, size);
    QFETCH(int, fps);
    const CHN_ID chn = Channel(1, number);
    tagVideoStreamInfoList list;
    QCOMPARE(Svc()->DevGetEncodeInfo(chn, list), 0);
    bool found = false;
    for (unsigned int i = 0; i < list.streamCount; ++i) {
        tagVideoStreamInfo& r = list.streams[i];
        if (int(r.streamType) != stream || r.streamVariant != 0)
            continue;
        found = true;
        r.encodeFormat = unsigned(encode);
        r.width = unsigned(size.width());
        r.height = unsigned(size.height());
        r.frameRate = unsigned(fps);
    }
    QVERIFY(found);
    QCOMPARE(Svc()->DevSetEncodeInfo(chn, list), 0);
    // The size the fixture set for this stream would win over the encoding.
    SimControl::SetMediaStreamSize(stream, 0, 0);

    Pane pane(320, 240);
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCOMPARE(Svc()->AvPlayLive(chn, pane.Handle(), stream), 0);
    QCOMPARE(PlayType(pane.Handle()), int(VIDEO_PLAY_LIVE_REQUESTED));
    QVERIFY(m_events.Wait(62, pane.Handle(), -1, 2, 60000));
    QCOMPARE(PlayType(pane.Handle()), int(VIDEO_PLAY_LIVE));
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.Handle()) >= 2 * fps, kServiceWaitMs);

    int e = -1, w = 0, h = 0;
    QCOMPARE(Svc()->AvVideoGetEncodeType(pane.Handle(), e), 0);
    QCOMPARE(e, encode);
    QCOMPARE(Svc()->AvVideoGetPictureSize(pane.Handle(), w, h), 0);
    QCOMPARE(QSize(w, h), size);
    CStreamStatBean stat;
    QCOMPARE(Svc()->AvVideoGetStatistics(pane.Handle(), stat), 0);
    // Paced at the clip's rate: never faster than the encoding's frame rate.
    QVERIFY2(stat.nFrameRate >= 1 && stat.nFrameRate <= fps + 2, qPrintable(QString::number(stat.nFrameRate)));
    QVERIFY(stat.nBitRate > 0);
    QCOMPARE(stat.nLossRate, 12);
    CVideoData data;
    QCOMPARE(Svc()->AvGetVideoData(pane.Handle(), data), 0);
    QCOMPARE(int(data.baY.size()), size.width() * size.height());
    QCOMPARE(int(data.baU.size()), size.width() * size.height() / 4);
    unsigned int bits = 0;
    QCOMPARE(Svc()->AvPlayGetCapability(pane.Handle(), bits), 0);
    QVERIFY(bits & PANE_CAP_LOCAL_RECORD);

    const QImage shot = pane.grab().toImage();
    QDir().mkpath(HALVERN_MEDIA_ARTIFACTS);
    shot.save(QStringLiteral(HALVERN_MEDIA_ARTIFACTS "/demo_channel_%1_%2.png").arg(number).arg(stream));
    // Channels of one encoding and size share one clip, labelled by its format.
    const QColor background = MediaClip::Background(MediaClip::FormatLabel(e, QSize(w, h)));
    QVERIFY(Near(Mean(shot, QRect(230, 60, 70, 15)), background, 24));

    QCOMPARE(Svc()->AvStopPlay(pane.Handle()), 0);
    QCOMPARE(PlayType(pane.Handle()), int(VIDEO_PLAY_NONE));
    QTRY_VERIFY_WITH_TIMEOUT(!pane.findChild<QWidget*>("mediaSurface"), kServiceWaitMs);
    QVERIFY(m_events.Wait(62, pane.Handle(), -1, 3, 2000));
}

void TstMediaOps::liveThatCannotStartReportsWhy()
{
    Pane pane(200, 150);
    QCOMPARE(Svc()->AvPlayLive(Channel(1, 99), pane.Handle(), 0), int(SVC_ERR_NOT_FOUND));
    QVERIFY(SimControl::SetChannelStatus(Channel(1, 5), 2005));
    QCOMPARE(Svc()->AvPlayLive(Channel(1, 5), pane.Handle(), 1), 0);
    QVERIFY(m_events.Wait(63, pane.Handle(), 2020, 1, 5000));
    QCOMPARE(PlayType(pane.Handle()), int(VIDEO_PLAY_LIVE_REQUESTED));
    QCOMPARE(SimControl::RenderedFrames(pane.Handle()), 0LL);
    // An address that is not there.
    SimControl::SetChannelMedia(Channel(1, 6), QStringLiteral("rtsp://127.0.0.1:%1/none").arg(FreePort()));
    QCOMPARE(Svc()->AvPlayLive(Channel(1, 6), pane.Handle(), 0), 0);
    QVERIFY(m_events.Wait(63, pane.Handle(), 2020, 2, 8000));
    SimControl::SetChannelMedia(Channel(1, 6), QString());
    QCOMPARE(Svc()->AvStopPlay(pane.Handle()), 0);
    QCOMPARE(PlayType(pane.Handle()), int(VIDEO_PLAY_NONE));
}

void TstMediaOps::localRecordingSnapshotAndFilePlay()
{
    Pane pane(200, 150);
    QCOMPARE(Svc()->AvPlayLive(Channel(1, 1), pane.Handle(), 2), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.Handle()) >= 5, kServiceWaitMs);

    // Snapshots: the picture format of settings 2, full size, named after the channel.
    CSnapshotParam snap;
    QCOMPARE(Svc()->GetSysConfig(2, &snap), 0);
    // A manual capture waits in "<channel>/manual" under the snapshot folder, a plain one
    // lands in the folder itself.
    const QString folder = QDir(QString::fromStdString(snap.strPicPath)).absolutePath() + "/";
    for (int format : {1, 0, 2}) {
        const bool manual = format != 2;
        snap.nPicFormat = manual ? format : 1;
        QCOMPARE(Svc()->SetSysConfig(2, &snap), 0);
        std::string file;
        QCOMPARE(Svc()->AvSnapshot(pane.Handle(), manual, file), 0);
        const QFileInfo info(QString::fromStdString(file));
        QCOMPARE(info.absolutePath() + "/", manual ? folder + "NVR-A-CH01/manual/" : folder);
        QVERIFY(info.fileName().contains(QRegularExpression("_\\d{14}\\.(jpg|bmp)$")));
        QCOMPARE(info.suffix(), snap.nPicFormat ? QString("jpg") : QString("bmp"));
        int w = 0, h = 0;
        QCOMPARE(Svc()->AvVideoGetPictureSize(pane.Handle(), w, h), 0);
        QCOMPARE(QImageReader(info.filePath()).size(), QSize(w, h));
    }

    QCOMPARE(Svc()->AvStartRecord(pane.Handle()), 0);
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(pane.Handle(), status);
    QCOMPARE(status.nLocalRec, 1);
    // A couple of seconds of pictures go into the file.
    const auto decoded = [&pane] { return MediaEngine::Instance().Box(pane.Handle())->decoded.load(); };
    const qint64 atStart = decoded();
    QTRY_VERIFY_WITH_TIMEOUT(decoded() >= atStart + 50, kServiceWaitMs);
    QCOMPARE(Svc()->AvStopRecord(pane.Handle()), 0);
    QVERIFY(m_events.Wait(67, nullptr, 0, 1, kServiceWaitMs));
    const QString path = QString::fromStdString(m_events.All().back().path);
    CRecordParam rec;
    Svc()->GetSysConfig(3, &rec);
    QVERIFY(path.startsWith(QString::fromStdString(rec.strLocalRecPath)));
    QVERIFY(path.endsWith(".ts"));
    const QJsonObject probe = Probe(path);
    QCOMPARE(probe.value("codec_name").toString(), QString("h264"));
    QCOMPARE(Svc()->AvStopRecord(pane.Handle()), int(SVC_ERR_FAILED));

    // Manual recording ends with its own event.
    QCOMPARE(Svc()->AvStartManualRec(pane.Handle()), 0);
    const qint64 atManual = decoded();
    QTRY_VERIFY_WITH_TIMEOUT(decoded() >= atManual + 5, kServiceWaitMs);
    QCOMPARE(Svc()->AvStopPlay(pane.Handle()), 0);
    QVERIFY(m_events.Wait(68, nullptr, -1, 1, kServiceWaitMs));

    Pane player(200, 150);
    QCOMPARE(Svc()->AvFilePlay(player.Handle(), QFile::encodeName(path).constData()), 0);
    // The length is known as soon as the file plays, before its first picture.
    const int length = int(std::ceil(probe.value("duration").toString().toDouble() - 0.001));
    int seconds = 0;
    QCOMPARE(Svc()->AvGetFileTime(player.Handle(), seconds), 0);
    QCOMPARE(seconds, length);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(player.Handle()) >= 3, kServiceWaitMs);
    seconds = 0;
    QCOMPARE(Svc()->AvGetFileTime(player.Handle(), seconds), 0);
    QCOMPARE(seconds, length);
    int src = 0;
    QCOMPARE(Svc()->AvGetPlaySrc(player.Handle(), src), 0);
    QCOMPARE(src, int(RECORD_SRC_LOCAL));
    QCOMPARE(Svc()->AvFilePlay(player.Handle(), "/no/such/file.ts"), int(SVC_ERR_NOT_FOUND));
    // A file that is no video fails, and the window keeps playing what it played.
    const QString garbage = QDir(QFileInfo(path).path()).filePath(QStringLiteral("not_a_video.ts"));
    QFile junk(garbage);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QCOMPARE(Svc()->AvFilePlay(player.Handle(), QFile::encodeName(garbage).constData()), int(SVC_ERR_FAILED));
    QCOMPARE(Svc()->AvGetFileTime(player.Handle(), seconds), 0);
    QCOMPARE(seconds, length);
}

void TstMediaOps::recordedPlaybackFollowsItsControls()
{
    Pane pane(200, 150);
    const N_TIME_T day = N_TIME_T(QDateTime(QDate(2026, 12, 1), QTime(0, 0)).toSecsSinceEpoch());
    CVideoRecordParam p;
    p.lChnId = Channel(1, 1);
    p.nDayBegin = day;
    p.nDayEnd = day + 86400;
    p.nPlayTime = day + 3600 + 30;
    CRecordBean a;
    a.lChnId = p.lChnId;
    a.nBegin = day + 3600;
    a.nEnd = day + 3600 + 40;
    CRecordBean b = a;
    b.nBegin = day + 7200;
    b.nEnd = day + 7200 + 3;
    p.lstRecord = {a, b};
    QCOMPARE(Svc()->AvRecordPlay(pane.Handle(), p), 0);
    QCOMPARE(PlayType(pane.Handle()), int(VIDEO_PLAY_RECORD_INSTANT));
    auto player = MediaEngine::Instance().Player(pane.Handle());
    // The time asked for is reported at once; the first picture follows (on a quick
    // machine it may already be shown, a frame later than the time asked for).
    const qint64 atOnce = player->PlayTimeMs();
    QVERIFY2(atOnce >= qint64(p.nPlayTime) * 1000 && atOnce < qint64(p.nPlayTime) * 1000 + 1000,
             qPrintable(QString::number(atOnce - qint64(p.nPlayTime) * 1000)));
    QTRY_VERIFY_WITH_TIMEOUT(MediaEngine::Instance().Box(pane.Handle())->decoded > 0, kServiceWaitMs);
    QVERIFY(player->PlayTimeMs() >= qint64(p.nPlayTime) * 1000);
    N_TIME_T t = 0;
    QCOMPARE(Svc()->AvGetPlayTime(pane.Handle(), t), 0);
    QVERIFY(t >= p.nPlayTime && t <= p.nPlayTime + 2);

    // Paused, the time stands; a step moves one picture (40 ms) either way.
    QCOMPARE(Svc()->AvPausePlay(pane.Handle(), 1), 0);
    // A picture already on its way may still land; then the time stands.
    const auto stands = [&player] {
        const qint64 before = player->PlayTimeMs();
        RunTimersDueWithin(400);
        return player->PlayTimeMs() == before;
    };
    QTRY_VERIFY_WITH_TIMEOUT(stands(), kServiceWaitMs);
    const qint64 paused = player->PlayTimeMs();
    QVERIFY(stands());
    QCOMPARE(Svc()->AvStepForward(pane.Handle()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(player->PlayTimeMs(), paused + 40, kServiceWaitMs);
    QCOMPARE(Svc()->AvStepBack(pane.Handle()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(player->PlayTimeMs(), paused, kServiceWaitMs);
    QCOMPARE(Svc()->AvStepBack(pane.Handle()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(player->PlayTimeMs(), paused - 40, kServiceWaitMs);

    // A seek lands on the picture of that second, and the pane reports that time at once.
    QCOMPARE(Svc()->AvSetPlayTime(pane.Handle(), day + 3600 + 10), 0);
    QCOMPARE(Svc()->AvGetPlayTime(pane.Handle(), t), 0);
    QCOMPARE(t, day + 3600 + 10);
    QTRY_COMPARE_WITH_TIMEOUT(player->PlayTimeMs(), qint64(day + 3600 + 10) * 1000, kServiceWaitMs);

    // 4x: four seconds of recording a second; the span's end leads into the next span.
    QCOMPARE(Svc()->AvSpeedPlay(pane.Handle(), PLAY_SPEED_FORWARD_5), 0);
    int speed = 0;
    QCOMPARE(Svc()->AvGetPlaySpeed(pane.Handle(), speed), 0);
    QCOMPARE(speed, int(PLAY_SPEED_FORWARD_5));
    QCOMPARE(player->Speed(), 4.0);
    QCOMPARE(Svc()->AvPausePlay(pane.Handle(), 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(player->PlayTimeMs() > qint64(day + 3600 + 10) * 1000, kServiceWaitMs);
    // The player paces by the wall clock: a machine stalled within the second falls
    // behind (or catches up after it), so the second is measured again until one ran
    // undisturbed, from the span's start again when its end comes near. Played at
    // another speed, no second ever shows four.
    QString measured;
    const auto fourSecondsInOne = [&] {
        if (player->PlayTimeMs() > qint64(a.nEnd - 8) * 1000) {
            if (Svc()->AvSetPlayTime(pane.Handle(), a.nBegin + 10) != 0)
                return false;
            if (!QTest::qWaitFor([&] { return player->PlayTimeMs() > qint64(a.nBegin + 10) * 1000; }, kServiceWaitMs))
                return false;
        }
        QElapsedTimer wall;
        wall.start();
        const qint64 from = player->PlayTimeMs();
        RunTimersDueWithin(1000);
        const qint64 moved = player->PlayTimeMs() - from;
        const qint64 took = wall.elapsed();
        measured = QString("%1 ms of recording in %2 ms").arg(moved).arg(took);
        return moved > 3 * took && moved < 5 * took;
    };
    const bool four = QTest::qWaitFor(fourSecondsInOne, kServiceWaitMs);
    QVERIFY2(four, qPrintable(measured));
    QTRY_VERIFY_WITH_TIMEOUT(player->PlayTimeMs() >= qint64(b.nBegin) * 1000, kServiceWaitMs);
    QVERIFY(player->PlayTimeMs() < qint64(b.nEnd) * 1000 + 500);
    // After the last span the day is over.
    m_events.All();
    QTRY_COMPARE_WITH_TIMEOUT(PlayType(pane.Handle()), int(VIDEO_PLAY_NONE), kServiceWaitMs);

    // Backward from the first span's end shows earlier key pictures.
    QCOMPARE(Svc()->AvSetPlayTime(pane.Handle(), a.nEnd - 2), 0);
    QTRY_VERIFY_WITH_TIMEOUT(player->PlayTimeMs() >= qint64(a.nEnd - 2) * 1000 && player->PlayTimeMs() < qint64(a.nEnd) * 1000, kServiceWaitMs);
    QCOMPARE(Svc()->AvSpeedPlay(pane.Handle(), PLAY_SPEED_BACKWARD_105), 0);
    const qint64 back = player->PlayTimeMs();
    QTRY_VERIFY_WITH_TIMEOUT(player->PlayTimeMs() <= back - 4000, kServiceWaitMs);
    QCOMPARE(player->PlayTimeMs() % 2000, 0LL);  // key pictures only
}

void TstMediaOps::recordedPlaybackOfTheStoresDay()
{
    Pane pane(200, 150);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    const N_TIME_T day = N_TIME_T(yesterday.startOfDay().toSecsSinceEpoch());
    CVideoRecordParam p;
    p.lChnId = Channel(1, 1);
    p.nDayBegin = day;
    p.nDayEnd = day + 86400;
    p.nPlayTime = day + 6 * 3600 - 1;  // a second before the gap to 06:30
    QCOMPARE(Svc()->AvRecordPlay(pane.Handle(), p), 0);
    auto player = MediaEngine::Instance().Player(pane.Handle());
    // The time asked for is reported at once; the first picture follows (on a quick
    // machine it may already be shown, a frame later than the time asked for).
    const qint64 atOnce = player->PlayTimeMs();
    QVERIFY2(atOnce >= qint64(p.nPlayTime) * 1000 && atOnce < qint64(p.nPlayTime) * 1000 + 1000,
             qPrintable(QString::number(atOnce - qint64(p.nPlayTime) * 1000)));
    QTRY_VERIFY_WITH_TIMEOUT(MediaEngine::Instance().Box(pane.Handle())->decoded > 0, kServiceWaitMs);
    QVERIFY(player->PlayTimeMs() >= qint64(p.nPlayTime) * 1000);
    QTRY_VERIFY_WITH_TIMEOUT(player->PlayTimeMs() >= qint64(day + 6 * 3600 + 1800) * 1000, kServiceWaitMs);
    QVERIFY(player->PlayTimeMs() < qint64(day + 6 * 3600 + 1800 + 3) * 1000);

    // A week ago nothing was recorded.
    p.nDayBegin = day - 6 * 86400;
    p.nDayEnd = p.nDayBegin + 86400;
    p.nPlayTime = p.nDayBegin + 3600;
    QCOMPARE(Svc()->AvRecordPlay(pane.Handle(), p), int(SVC_ERR_NOT_FOUND));
}

// Today's recordings end now: a start or a seek past the last recorded second is refused,
// as is one into a day with nothing recorded, whatever list the caller hands over.
void TstMediaOps::nothingToPlayAfterNow()
{
    Pane pane(200, 150);
    const QDate today = QDate::currentDate();
    const N_TIME_T day = N_TIME_T(today.startOfDay().toSecsSinceEpoch());
    const N_TIME_T now = day + 15 * 3600 + 35 * 60;  // within the 14:00 to 23:30 segment
    SimControl::SetNow(int(now));
    SimControl::Freeze(true);
    const auto thaw = qScopeGuard([] { SimControl::Freeze(false); });
    CVideoRecordParam p;
    p.lChnId = Channel(1, 1);
    p.nDayBegin = day;
    p.nDayEnd = day + 86400;
    p.nPlayTime = now + 60;
    QCOMPARE(Svc()->AvRecordPlay(pane.Handle(), p), int(SVC_ERR_NOT_FOUND));
    // A caller's list of the day as the site once recorded it: cut at now all the same.
    CRecordBean evening;
    evening.lChnId = p.lChnId;
    evening.nBegin = day + 14 * 3600;
    evening.nEnd = day + 23 * 3600 + 1800;
    p.lstRecord = {evening};
    QCOMPARE(Svc()->AvRecordPlay(pane.Handle(), p), int(SVC_ERR_NOT_FOUND));
    p.lstRecord.clear();
    p.nPlayTime = now - 60;
    QCOMPARE(Svc()->AvRecordPlay(pane.Handle(), p), 0);
    QTRY_VERIFY_WITH_TIMEOUT(MediaEngine::Instance().Box(pane.Handle())->decoded > 0, kServiceWaitMs);
    QCOMPARE(Svc()->AvSetPlayTime(pane.Handle(), now + 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->AvSetPlayTime(pane.Handle(), now - 30), 0);
    N_TIME_T t = 0;
    QCOMPARE(Svc()->AvGetPlayTime(pane.Handle(), t), 0);
    QCOMPARE(t, now - 30);
}

// An operation's own use of other operations is not logged as the caller's, and a
// result forced for the caller's next call waits for that call.
void TstMediaOps::innerCallsAreNotTheCallers()
{
    Pane pane(200, 150);
    SimControl::ClearCalls();
    SimControl::ForceResult("GetChnInfo", int(SVC_ERR_NOT_FOUND), 1);
    QCOMPARE(Svc()->AvPlayLive(Channel(1, 1), pane.Handle(), 1), 0);
    QCOMPARE(int(SimControl::CallsOf("AvPlayLive").size()), 1);
    QVERIFY(SimControl::CallsOf("GetChnInfo").empty());
    QVERIFY(SimControl::CallsOf("AvStopPlay").empty());
    CChannelBean ch;
    QCOMPARE(Svc()->GetChnInfo(Channel(1, 1), ch), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->GetChnInfo(Channel(1, 1), ch), 0);
    QCOMPARE(Svc()->AvStopPlay(pane.Handle()), 0);
}

HALVERN_TEST_MAIN(TstMediaOps)
#include "tst_media_ops.moc"
} // namespace tst_media_ops
