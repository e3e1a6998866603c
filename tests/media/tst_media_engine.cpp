// The media engine on its own: synthetic cameras, players per window, addresses,
// recording, snapshots, statistics and tear-down.

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <sched.h>
#include <atomic>
#include <functional>
#include <thread>

#include "media/media_clip.h"
#include "media/media_work_gate.h"
#include "media_fixture.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_media_engine {

class TstMediaEngine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_cache;  // clips of the whole run
    QTemporaryDir m_dir;

    MediaClipFormat ClipFormat(int encode, const QString& label = QStringLiteral("Cam 1")) const
    {
        MediaClipFormat s;
        s.encode = encode;
        s.width = 352;
        s.height = 288;
        s.seconds = 4;
        s.gopFrames = 5;
        s.label = label;
        return s;
    }
    MediaPlayConfig Live(int encode, const QString& label = QStringLiteral("Cam 1")) const
    {
        MediaPlayConfig c;
        c.clip = ClipFormat(encode, label);
        c.clipFolder = m_cache.path();
        c.lossHundredths = 12;
        return c;
    }
    static bool WaitShown(MediaFrameBox& box, qint64 count, int ms = kServiceWaitMs)
    {
        QElapsedTimer t;
        t.start();
        while (box.shown < count && t.elapsed() < ms)
            QTest::qWait(10);
        return box.shown >= count;
    }
    // Stops the window's player on a thread of its own, its timeouts set far past the
    // test's wait: whether the stop returned meanwhile (a stop that sat out a timeout
    // would not). release lets a stop that hangs go before the thread is joined.
    static bool StopReturns(void* window, const std::function<void()>& release)
    {
        std::atomic<bool> stopped{false};
        std::atomic<bool> returned{false};
        std::thread stopper([window, &stopped, &returned] {
            stopped = MediaEngine::Instance().Stop(window);
            returned = true;
        });
        const bool soon = QTest::qWaitFor([&returned] { return returned.load(); }, kServiceWaitMs);
        if (!soon)
            release();
        stopper.join();
        return soon && stopped;
    }
    // Threads of this process scheduled as batch work.
    static int BatchThreads()
    {
        int n = 0;
        for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            n += sched_getscheduler(tid.toInt()) == SCHED_BATCH ? 1 : 0;
        return n;
    }

private slots:
    void init() { MediaEngine::Instance().StopAll(); }
    void cleanup() { MediaEngine::Instance().StopAll(); }

    void clipIsEncodedOnceInTheChannelsEncoding_data();
    void clipIsEncodedOnceInTheChannelsEncoding();
    void paneShowsTheMovingSyntheticPicture_data();
    void paneShowsTheMovingSyntheticPicture();
    void slowGuiDropsPicturesInsteadOfQueueing();
    void workGateBoundsAndQueues();
    void workGateLeavesACoreToALateGuiThread();
    void steadilyLatePlayerStillShows();
    void stopReturnsQuickly_data();
    void stopReturnsQuickly();
    void destroyedWindowStopsItsPlayer();
    void shownWindowWithoutAreaStillPlays();
    void badSourcesFailWithoutHanging_data();
    void badSourcesFailWithoutHanging();
    void rtspStreamDropsAndResumes();
    void recordingIsAPlayableTransportStream();
    void recordingWriteErrorStopsAndReports();
    void snapshotAtFullSize_data();
    void snapshotAtFullSize();
    void statisticsAndVideoData();
};

void TstMediaEngine::clipIsEncodedOnceInTheChannelsEncoding_data()
{
    QTest::addColumn<int>("encode");
    QTest::addColumn<QString>("codec");
    QTest::newRow("MJPEG") << int(kEncodeMjpeg) << "mjpeg";
    QTest::newRow("H.264") << int(kEncodeH264) << "h264";
    QTest::newRow("H.265") << int(kEncodeH265) << "hevc";
}

void TstMediaEngine::clipIsEncodedOnceInTheChannelsEncoding()
{
    QFETCH(int, encode);
    QFETCH(QString, codec);
    QString error;
    const QString path = MediaClip::Ensure(m_cache.path(), ClipFormat(encode), &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QJsonObject probe = Probe(path);
    QCOMPARE(probe.value("codec_name").toString(), codec);
    QCOMPARE(probe.value("width").toInt(), 352);
    QCOMPARE(probe.value("height").toInt(), 288);
    QVERIFY(qAbs(probe.value("duration").toString().toDouble() - 4.0) < 0.2);
    // The second use takes the cached file.
    const QDateTime written = QFileInfo(path).lastModified();
    QTest::qWait(20);
    QCOMPARE(MediaClip::Ensure(m_cache.path(), ClipFormat(encode)), path);
    QCOMPARE(QFileInfo(path).lastModified(), written);
    QVERIFY(QDir(m_cache.path()).entryList({"*.part"}, QDir::Files).isEmpty());
}

void TstMediaEngine::paneShowsTheMovingSyntheticPicture_data() { clipIsEncodedOnceInTheChannelsEncoding_data(); }

void TstMediaEngine::paneShowsTheMovingSyntheticPicture()
{
    QFETCH(int, encode);
    QFETCH(QString, codec);
    EventLog events;
    // Odd sizes: pictures come at the pane's size with each odd side one pixel longer (the
    // scaler's fast paths take even sizes), drawn unscaled with that pixel left out.
    Pane pane(321, 241);
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const QString label = QStringLiteral("Gate %1").arg(codec);
    // Started off the GUI thread, as a pane's worker does.
    std::thread([&] { MediaEngine::Instance().Start(pane.Handle(), Live(encode, label), MediaEngine::kLive); }).join();
    auto box = MediaEngine::Instance().Box(pane.Handle());
    QVERIFY(box);
    QCOMPARE(MediaEngine::Instance().PlayType(pane.Handle()), int(MediaEngine::kLiveRequested));
    QVERIFY(WaitShown(*box, 10));
    QVERIFY(events.Wait(62, pane.Handle(), -1, kServiceWaitMs, 2));
    QCOMPARE(MediaEngine::Instance().PlayType(pane.Handle()), int(MediaEngine::kLive));
    // Scaled by the player to the pane's pixel size.
    auto* surface = pane.findChild<QWidget*>("mediaSurface");
    QVERIFY(surface);
    QCOMPARE(surface->size(), pane.size());
    {
        std::lock_guard<std::mutex> lock(box->mutex);
        const QImage& delivered = !box->pending.isNull() ? box->pending : !box->spare.isNull() ? box->spare : box->returned;
        QCOMPARE(delivered.size(), QSize(322, 242));
    }

    const QImage first = pane.grab().toImage();
    QVERIFY(WaitShown(*box, box->shown + 3, kServiceWaitMs));
    const QImage later = pane.grab().toImage();
    const QDir out(QStringLiteral(HALVERN_MEDIA_ARTIFACTS));
    QDir().mkpath(out.path());
    later.save(out.filePath(QStringLiteral("live_%1.png").arg(codec)));
    // The upper right shows the camera's own background; the lower third moves.
    const QRect calm(220, 40, 101, 30);
    QVERIFY2(Near(Mean(later, calm), MediaClip::Background(label), 24),
             qPrintable(Mean(later, calm).name() + " vs " + MediaClip::Background(label).name()));
    const QRect moving(0, 170, 320, 70);
    QVERIFY(first.copy(moving) != later.copy(moving));
    // The recorder's clock at the top left: white figures with a black shadow.
    int white = 0, black = 0;
    for (int y = 6; y < 6 + 241 / 18 + 6; ++y) {
        for (int x = 8; x < 150; ++x) {
            const QColor c = later.pixelColor(x, y);
            white += c.lightness() > 230 ? 1 : 0;
            black += c.lightness() < 25 ? 1 : 0;
        }
    }
    QVERIFY2(white > 40 && black > 40, qPrintable(QStringLiteral("%1 white, %2 black").arg(white).arg(black)));
    QCOMPARE(pane.offThread.load(), 0);

    // Stopped off the GUI thread too: the window is cleared on the GUI thread.
    std::thread([&] { QVERIFY(MediaEngine::Instance().Stop(pane.Handle())); }).join();
    QTRY_VERIFY_WITH_TIMEOUT(!pane.findChild<QWidget*>("mediaSurface"), 120000);
    QCOMPARE(pane.offThread.load(), 0);
    QCOMPARE(MediaEngine::Instance().PlayType(pane.Handle()), int(MediaEngine::kNone));
    QVERIFY(!MediaEngine::Instance().Stop(pane.Handle()));
}

void TstMediaEngine::slowGuiDropsPicturesInsteadOfQueueing()
{
    Pane pane(200, 150);
    MediaEngine::Instance().Start(pane.Handle(), Live(kEncodeH264), MediaEngine::kLive);
    auto box = MediaEngine::Instance().Box(pane.Handle());
    QVERIFY(WaitShown(*box, 3));
    // The GUI thread stalls for a second: the player goes on, keeping only the newest picture.
    const qint64 shown = box->shown;
    const qint64 decoded = box->decoded;
    QThread::msleep(1000);
    QVERIFY(box->decoded - decoded >= 15);
    QCOMPARE(box->shown.load(), shown);
    QVERIFY(box->dropped >= box->decoded - decoded - 2);
    {
        std::lock_guard<std::mutex> lock(box->mutex);
        QVERIFY(!box->pending.isNull());
    }
    QVERIFY(WaitShown(*box, shown + 5));
    // The player is batch work, which never preempts the GUI thread when it wakes.
    QCOMPARE(sched_getscheduler(0), int(SCHED_OTHER));
    QCOMPARE(BatchThreads(), 1);
}

// The gate never lets more than its slots in, and serves those in line in their order.
void TstMediaEngine::workGateBoundsAndQueues()
{
    MediaWorkGate gate(2);
    std::atomic<int> inside{0}, most{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 6; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                const MediaWorkGate::Turn turn(gate);
                const int now = ++inside;
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) { }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                --inside;
            }
        });
    for (auto& w : workers)
        w.join();
    QVERIFY2(most <= 2, qPrintable(QString::number(most)));

    // Two slots: two enter at once, the next three wait in line.
    gate.Enter();
    gate.Enter();
    std::mutex orderMutex;
    std::vector<int> order;
    std::vector<std::thread> line;
    for (int t = 0; t < 3; ++t) {
        line.emplace_back([&, t] {
            gate.Enter();
            {
                std::lock_guard<std::mutex> lock(orderMutex);
                order.push_back(t);
            }
            gate.Leave();
        });
        QTRY_COMPARE_WITH_TIMEOUT(gate.Waiting(), t + 1, kServiceWaitMs);
    }
    gate.Leave();
    for (auto& w : line)
        w.join();
    gate.Leave();
    QCOMPARE(order, (std::vector<int>{0, 1, 2}));
}

// While the GUI thread's beat is late, a gate of several slots admits one fewer; one slot
// stays one; on time again, or with no beat expected, those in line go in at once.
void TstMediaEngine::workGateLeavesACoreToALateGuiThread()
{
    using namespace std::chrono;
    const auto late = steady_clock::now() - seconds(1);
    // Enters from another thread; true when it got in without waiting for a beat.
    const auto entersNow = [](MediaWorkGate& gate) {
        std::atomic<bool> inside{false};
        std::thread t([&] {
            gate.Enter();
            inside = true;
            gate.Leave();
        });
        if (!QTest::qWaitFor([&] { return inside || gate.Waiting() == 1; }, kServiceWaitMs))
            qWarning("the gate neither admitted nor queued");
        const bool entered = inside;
        if (!entered)
            gate.Beat();  // on time again: the one in line goes in at once
        t.join();
        return entered;
    };
    MediaWorkGate gate(2);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool secondEnters;
    };
    const Case cases[] = {
        {"no beat yet", [] {}, true},
        {"on time", [&] { gate.Beat(); }, true},
        {"late", [&] { gate.Beat(late); }, false},
        {"nothing shown any more", [&] { gate.Beat(late); gate.Unbeat(); }, true},
    };
    for (const Case& c : cases) {
        c.set();
        gate.Enter();
        QVERIFY2(entersNow(gate) == c.secondEnters, c.what);
        gate.Leave();
    }
    MediaWorkGate single(1);
    single.Beat(late);
    QVERIFY(entersNow(single));
}

// Every slot of the players' gate taken, one turn let through every 25 ms: a live
// player gets fewer turns than its pictures need, stays late, and still shows some.
void TstMediaEngine::steadilyLatePlayerStillShows()
{
    Pane pane(200, 150);
    MediaEngine::Instance().Start(pane.Handle(), Live(kEncodeH264), MediaEngine::kLive);
    auto box = MediaEngine::Instance().Box(pane.Handle());
    QVERIFY(WaitShown(*box, 3));
    MediaWorkGate& gate = MediaWorkGate::Players();
    std::atomic<bool> done{false};
    std::atomic<bool> ended{false};
    std::thread holder([&] {
        while (!done) {
            for (int i = 0; i < gate.Slots(); ++i)
                gate.Enter();
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            // The first slot let go goes to the player in line, the others come back.
            for (int i = 0; i < gate.Slots(); ++i)
                gate.Leave();
        }
        ended = true;
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        // The holder may be in line for its last slot, which the gate opens only on the
        // pictures' poll of this thread while it is late: poll on until it has let go.
        (void)QTest::qWaitFor([&] { return ended.load(); }, kServiceWaitMs);
        holder.join();
    });
    // Once behind, thirty pictures dropped: one in five is shown all the same.
    const qint64 before = box->dropped;
    QTRY_VERIFY_WITH_TIMEOUT(box->dropped > before, kServiceWaitMs);
    const qint64 shown = box->shown;
    const qint64 dropped = box->dropped;
    QTRY_VERIFY_WITH_TIMEOUT(box->dropped - dropped >= 30, kServiceWaitMs);
    QVERIFY2(box->shown - shown >= 5, qPrintable(QString::number(box->shown - shown)));
}

void TstMediaEngine::stopReturnsQuickly_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("playing") << "playing";
    QTest::newRow("encoding its clip") << "encoding";
    QTest::newRow("connecting to a silent server") << "connecting";
}

void TstMediaEngine::stopReturnsQuickly()
{
    QFETCH(QString, what);
    Pane pane(200, 150);
    MediaPlayConfig c = Live(kEncodeH264);
    QTcpServer silent;  // accepts and never answers
    if (what == "encoding") {
        c.clip.width = 640;
        c.clip.height = 480;
        c.clip.seconds = 60;
        c.clipFolder = m_dir.filePath("big");
    } else if (what == "connecting") {
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        c.url = QStringLiteral("rtsp://127.0.0.1:%1/cam").arg(silent.serverPort());
        c.connectTimeoutMs = c.readTimeoutMs = kServiceWaitMs * 10;
    }
    MediaEngine::Instance().Start(pane.Handle(), c, MediaEngine::kLive);
    auto box = MediaEngine::Instance().Box(pane.Handle());
    if (what == "playing") {
        QVERIFY(WaitShown(*box, 5));
        QVERIFY(box->decoded.load() >= 5);
    } else {
        if (what == "encoding")
            QTRY_VERIFY_WITH_TIMEOUT(!QDir(c.clipFolder).entryList({"*.part"}, QDir::Files).isEmpty(), kServiceWaitMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), kServiceWaitMs);
        QCOMPARE(box->decoded.load(), 0);
    }
    // The stop cuts the wait short: it does not sit out the silent server's read timeout.
    QVERIFY(StopReturns(pane.Handle(), [&silent] { delete silent.nextPendingConnection(); }));
    if (what == "encoding")
        QVERIFY(QDir(c.clipFolder).entryList(QDir::Files).isEmpty());
}

void TstMediaEngine::destroyedWindowStopsItsPlayer()
{
    auto* pane = new Pane(200, 150);
    void* handle = pane->Handle();
    MediaEngine::Instance().Start(handle, Live(kEncodeMjpeg), MediaEngine::kLive);
    std::weak_ptr<MediaFrameBox> box = MediaEngine::Instance().Box(handle);
    QVERIFY(WaitShown(*box.lock(), 2));
    delete pane;
    QCOMPARE(MediaEngine::Instance().Count(), 0);
    QVERIFY(!MediaEngine::Instance().Player(handle));
    QTRY_VERIFY_WITH_TIMEOUT(box.expired(), kServiceWaitMs);
}

void TstMediaEngine::shownWindowWithoutAreaStillPlays()
{
    // Shown but without area, the window never paints a picture; it plays all the same.
    QWidget holder;
    holder.resize(200, 150);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    auto* pane = new Pane(200, 150);
    pane->setParent(&holder);
    pane->resize(0, 0);
    pane->show();
    QVERIFY(pane->isVisible());
    EventLog events;
    MediaEngine::Instance().Start(pane->Handle(), Live(kEncodeH264), MediaEngine::kLive);
    auto box = MediaEngine::Instance().Box(pane->Handle());
    QTRY_VERIFY_WITH_TIMEOUT(box->decoded > 0, 120000);
    QVERIFY(pane->findChild<QWidget*>("mediaSurface"));
    QTRY_COMPARE_WITH_TIMEOUT(
        MediaEngine::Instance().PlayType(pane->Handle()), int(MediaEngine::kLive), kServiceWaitMs);
    QVERIFY(events.Wait(62, pane->Handle(), -1, 5000, 2));
    QCOMPARE(box->shown.load(), 0);
}

void TstMediaEngine::badSourcesFailWithoutHanging_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("missing file") << "missing.ts";
    QTest::newRow("corrupt file") << "corrupt.ts";
    QTest::newRow("refused port") << "rtsp";
    QTest::newRow("unreachable http") << "http";
}

void TstMediaEngine::badSourcesFailWithoutHanging()
{
    QFETCH(QString, source);
    EventLog events;
    Pane pane(200, 150);
    MediaPlayConfig c;
    if (source == "rtsp") {
        c.url = QStringLiteral("rtsp://127.0.0.1:%1/cam").arg(FreePort());
    } else if (source == "http") {
        c.url = QStringLiteral("http://127.0.0.1:%1/cam.ts").arg(FreePort());
    } else {
        c.url = m_dir.filePath(source);
        if (source == "corrupt.ts") {
            QFile f(c.url);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray junk(64 * 1024, '\0');
            for (int i = 0; i < junk.size(); ++i)
                junk[i] = char((i * 7919) >> 3);
            f.write(junk);
        }
    }
    // Far past the test's wait: a stop that sat one out would not return while it waits.
    c.connectTimeoutMs = c.readTimeoutMs = kServiceWaitMs * 10;
    c.retryMaxMs = kServiceWaitMs * 10;
    MediaEngine::Instance().Start(pane.Handle(), c, MediaEngine::kLive);
    QVERIFY(events.Wait(63, pane.Handle(), MediaPlayer::kOffline, kServiceWaitMs));
    QCOMPARE(events.Count(63, pane.Handle()), 1);  // once per outage, while it retries
    QCOMPARE(MediaEngine::Instance().PlayType(pane.Handle()), int(MediaEngine::kLiveRequested));
    // The stop does not sit out the retry's wait or an attempt's timeouts.
    QVERIFY(StopReturns(pane.Handle(), [] {}));
}

void TstMediaEngine::rtspStreamDropsAndResumes()
{
    EventLog events;
    const int port = FreePort();
    RtspServer server(port);
    QVERIFY(server.Start());
    Pane pane(352, 288);
    MediaPlayConfig c;
    c.url = server.Url();
    c.paced = false;
    c.connectTimeoutMs = c.readTimeoutMs = 2000;
    c.retryMaxMs = 500;
    MediaEngine::Instance().Start(pane.Handle(), c, MediaEngine::kLive);
    auto box = MediaEngine::Instance().Box(pane.Handle());
    QVERIFY(WaitShown(*box, 10, 30000));
    QVERIFY(events.Wait(62, pane.Handle(), -1, kServiceWaitMs, 2));
    QCOMPARE(MediaEngine::Instance().Player(pane.Handle())->Statistics().width, 320);
    QCOMPARE(MediaEngine::Instance().Player(pane.Handle())->Statistics().loss, -1);

    server.Stop();
    QVERIFY(events.Wait(63, pane.Handle(), -1, 2000 + 3000));
    QCOMPARE(MediaEngine::Instance().PlayType(pane.Handle()), int(MediaEngine::kLiveRequested));
    events.Clear();
    const qint64 before = box->shown;
    QVERIFY(server.Start());
    QVERIFY(events.Wait(62, pane.Handle(), -1, 30000));
    QVERIFY(WaitShown(*box, before + 10));
    QCOMPARE(MediaEngine::Instance().PlayType(pane.Handle()), int(MediaEngine::kLive));
}

void TstMediaEngine::recordingIsAPlayableTransportStream()
{
    EventLog events;
    Pane pane(200, 150);
    MediaEngine::Instance().Start(pane.Handle(), Live(kEncodeH264), MediaEngine::kLive);
    auto player = MediaEngine::Instance().Player(pane.Handle());
    QVERIFY(WaitShown(*MediaEngine::Instance().Box(pane.Handle()), 2));
    const QString path = m_dir.filePath(QStringLiteral("local rec.ts"));
    QElapsedTimer t;
    t.start();
    QCOMPARE(player->StartRecord(0, path), 0);
    QVERIFY(player->Recording(0));
    QTest::qWait(3000);
    QString written;
    QCOMPARE(player->StopRecord(0, &written), 0);
    const double recorded = t.elapsed() / 1000.0;
    QCOMPARE(written, path);
    QVERIFY(!player->Recording(0));
    QCOMPARE(player->StopRecord(0), 8);

    const QJsonObject probe = Probe(path);
    QCOMPARE(probe.value("format_name").toString(), QString("mpegts"));
    QCOMPARE(probe.value("codec_name").toString(), QString("h264"));
    const double duration = probe.value("duration").toString().toDouble();
    QVERIFY2(qAbs(duration - recorded) <= recorded * 0.1,
             qPrintable(QString("%1 s of %2 s").arg(duration).arg(recorded)));

    // The file plays to its end in another window.
    Pane other(200, 150);
    MediaPlayConfig file;
    file.url = path;
    file.reopen = false;
    MediaEngine::Instance().Start(other.Handle(), file, MediaEngine::kFile);
    auto filePlayer = MediaEngine::Instance().Player(other.Handle());
    QVERIFY(WaitShown(*MediaEngine::Instance().Box(other.Handle()), 5));
    QVERIFY(qAbs(filePlayer->LengthSeconds() - duration) < 0.2);
    filePlayer->SetSpeed(4);
    QTRY_VERIFY_WITH_TIMEOUT(filePlayer->Finished(), 120000);
    QCOMPARE(MediaEngine::Instance().PlayType(other.Handle()), int(MediaEngine::kNone));
    QVERIFY(qAbs(filePlayer->PlayTimeMs() / 1000.0 - duration) < 0.2);
}

void TstMediaEngine::recordingWriteErrorStopsAndReports()
{
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full");
    EventLog events;
    Pane pane(200, 150);
    MediaEngine::Instance().Start(pane.Handle(), Live(kEncodeH264), MediaEngine::kLive);
    auto player = MediaEngine::Instance().Player(pane.Handle());
    QVERIFY(WaitShown(*MediaEngine::Instance().Box(pane.Handle()), 2));
    QCOMPARE(player->StartRecord(0, "/dev/full"), 0);
    QVERIFY(events.Wait(67, nullptr, 6, 10000));
    QCOMPARE(events.Events().back().path, std::string("/dev/full"));
    QVERIFY(!player->Recording(0));
    // The player itself goes on.
    const qint64 shown = MediaEngine::Instance().Box(pane.Handle())->shown;
    QVERIFY(WaitShown(*MediaEngine::Instance().Box(pane.Handle()), shown + 3));
    QCOMPARE(player->StartRecord(0, m_dir.filePath("no/such/folder/x.ts")), 6);
    // A failed recording removes only what it made, never the target it was given.
    QVERIFY(QFileInfo::exists("/dev/full"));
}

void TstMediaEngine::snapshotAtFullSize_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("JPEG") << "jpg";
    QTest::newRow("BMP") << "bmp";
}

void TstMediaEngine::snapshotAtFullSize()
{
    QFETCH(QString, format);
    Pane pane(160, 120);
    MediaPlayConfig c = Live(kEncodeH265);
    c.url = m_dir.filePath("never.ts");  // no picture ever
    MediaEngine::Instance().Start(pane.Handle(), c, MediaEngine::kLive);
    const QString none = m_dir.filePath("none." + format);
    QCOMPARE(MediaEngine::Instance().Player(pane.Handle())->Snapshot(none, qPrintable(format)), 1);
    QVERIFY(!QFile::exists(none));

    MediaEngine::Instance().Start(pane.Handle(), Live(kEncodeH265), MediaEngine::kLive);
    QVERIFY(WaitShown(*MediaEngine::Instance().Box(pane.Handle()), 2));
    const QString path = m_dir.filePath("snap." + format);
    QCOMPARE(MediaEngine::Instance().Player(pane.Handle())->Snapshot(path, qPrintable(format)), 0);
    QImageReader reader(path);
    QCOMPARE(reader.format(), format == "jpg" ? QByteArray("jpeg") : QByteArray("bmp"));
    const QImage img = reader.read();
    QCOMPARE(img.size(), QSize(352, 288));
    QVERIFY(Near(Mean(img, QRect(250, 40, 80, 40)), MediaClip::Background("Cam 1"), 24));
    QCOMPARE(MediaEngine::Instance().Player(pane.Handle())->Snapshot(m_dir.filePath("no/dir/x.jpg"), "jpg"), 6);
}

void TstMediaEngine::statisticsAndVideoData()
{
    Pane pane(200, 150);
    MediaEngine::Instance().Start(pane.Handle(), Live(kEncodeMjpeg), MediaEngine::kLive);
    auto player = MediaEngine::Instance().Player(pane.Handle());
    QVERIFY(WaitShown(*MediaEngine::Instance().Box(pane.Handle()), 40));
    const MediaPlayer::Stats s = player->Statistics();
    // Pictures of the last second: fewer than the clip's 25 on a loaded machine, more
    // while the player catches up after a stall.
    QVERIFY2(s.frameRate > 0, qPrintable(QString::number(s.frameRate)));
    QVERIFY(s.bitRate > 0);
    QCOMPARE(s.loss, 12);
    QCOMPARE(s.width, 352);
    QCOMPARE(s.height, 288);
    QCOMPARE(s.encode, int(kEncodeMjpeg));
    QByteArray yuv;
    int w = 0, h = 0;
    QVERIFY(player->VideoData(yuv, w, h));
    QCOMPARE(QSize(w, h), QSize(352, 288));
    QCOMPARE(yuv.size(), w * h * 3 / 2);
    // The luma of the calm region matches the background's.
    const QColor bg = MediaClip::Background("Cam 1");
    const int luma = (66 * bg.red() + 129 * bg.green() + 25 * bg.blue() + 128) / 256 + 16;
    QVERIFY(qAbs(int(quint8(yuv[60 * w + 300])) - luma) < 12);
}

HALVERN_TEST_MAIN(TstMediaEngine)
#include "tst_media_engine.moc"
} // namespace tst_media_engine
