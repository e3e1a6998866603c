// Panes playing synthetic cameras through the media engine: 1, 16 and 64 windows of
// sub streams and 16 of main streams. Per stream: decoded and shown pictures per
// second, dropped pictures, CPU time; the GUI thread's longest stall; and the
// engine's CPU per stream against decoding the same clip with libavcodec alone.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_media_panes
//   [seconds] [case: 1, 16, 64 or 1080] [mpv]
// With "mpv", a desktop player then plays the same clip in the same windows (one mpv
// process per window, drawing into it), measured the same way, and the ratio is shown.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <vector>

#include "media/media_clip.h"
#include "media/media_engine.h"
#include "media/media_source.h"
#include "scheduler_turns.h"

namespace {

double ProcessCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double ThreadCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// CPU ms to decode one second of the clip with libavcodec alone (one thread, no scaling).
double DecodeOnlyMsPerSecond(const QString& path)
{
    MediaSource src(nullptr);
    if (src.Open(path, MediaSource::Options()) < 0)
        return -1;
    const AVCodec* codec = avcodec_find_decoder(src.Stream()->codecpar->codec_id);
    AvCodecPtr dec(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(dec.get(), src.Stream()->codecpar);
    dec->thread_count = 1;
    avcodec_open2(dec.get(), codec, nullptr);
    AvPacketPtr pkt(av_packet_alloc());
    AvFramePtr frame(av_frame_alloc());
    const double start = ThreadCpuMs();
    int frames = 0;
    while (src.Read(pkt.get()) >= 0) {
        avcodec_send_packet(dec.get(), pkt.get());
        av_packet_unref(pkt.get());
        while (avcodec_receive_frame(dec.get(), frame.get()) >= 0)
            ++frames;
    }
    avcodec_send_packet(dec.get(), nullptr);
    while (avcodec_receive_frame(dec.get(), frame.get()) >= 0)
        ++frames;
    const double spent = ThreadCpuMs() - start;
    return frames ? spent / (frames / 25.0) : -1;
}

// CPU ms a process has used (user and system, all its threads); -1 when it is gone.
double ProcessCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Runs the GUI thread's event loop for ms.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The desktop player in the given windows for seconds, after a warm-up: its CPU per
// stream in ms a second (-1 when it did not run).
double RunPlayer(const std::vector<QWidget*>& panes, const QString& clip, int seconds)
{
    std::vector<std::unique_ptr<QProcess>> players;
    for (QWidget* p : panes) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        // Its defaults, but that the picture fills the window as the engine's stretch
        // does, no sound, no terminal output, and the X11 output (the GPU output has no
        // driver under Xvfb and falls back to it anyway).
        process->start(QStringLiteral("mpv"),
            {QStringLiteral("--no-config"), QStringLiteral("--really-quiet"), QStringLiteral("--no-audio"),
                QStringLiteral("--loop-file=inf"), QStringLiteral("--vo=x11"), QStringLiteral("--keepaspect=no"),
                QStringLiteral("--wid=%1").arg(quintptr(p->winId())), clip});
        if (!process->waitForStarted(5000))
            return -1;
        players.push_back(std::move(process));
    }
    Wait(1500);
    std::vector<double> cpu0;
    for (const auto& player : players)
        cpu0.push_back(ProcessCpuMs(player->processId()));
    QElapsedTimer wall;
    wall.start();
    Wait(seconds * 1000);
    const double secs = wall.elapsed() / 1000.0;
    double cpu = 0;
    bool ok = true;
    for (size_t i = 0; i < players.size(); ++i) {
        const double now = ProcessCpuMs(players[i]->processId());
        ok = ok && now >= 0 && cpu0[i] >= 0;
        cpu += now - cpu0[i];
    }
    for (const auto& player : players) {
        player->terminate();
        if (!player->waitForFinished(5000))
            player->kill();
        player->waitForFinished(5000);
    }
    return ok ? cpu / players.size() / secs : -1;
}

void Run(int windows, int stream, const QSize& size, const QString& folder, int seconds, bool player)
{
    MediaClipFormat format;
    format.encode = kEncodeH264;
    format.width = size.width();
    format.height = size.height();
    format.seconds = 10;
    format.gopFrames = 50;
    format.label = QStringLiteral("Bench %1").arg(stream);
    QString error;
    const QString clip = MediaClip::Ensure(folder, format, &error);
    if (clip.isEmpty()) {
        std::printf("clip: %s\n", qPrintable(error));
        return;
    }
    const double decodeOnly = DecodeOnlyMsPerSecond(clip);

    QWidget top;
    auto* grid = new QGridLayout(&top);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    const int cols = int(std::ceil(std::sqrt(double(windows))));
    std::vector<QWidget*> panes;
    for (int i = 0; i < windows; ++i) {
        auto* pane = new QWidget;
        pane->setAttribute(Qt::WA_NativeWindow);
        grid->addWidget(pane, i / cols, i % cols);
        panes.push_back(pane);
    }
    top.resize(1920, 1080);
    top.show();
    QApplication::processEvents();

    MediaPlayConfig c;
    c.clip = format;
    c.clipFolder = folder;
    for (QWidget* p : panes)
        MediaEngine::Instance().Start(reinterpret_cast<void*>(p->winId()), c, MediaEngine::kLive);
    // Warm up, then measure.
    Wait(1500);

    std::vector<qint64> decoded0, shown0, dropped0;
    for (QWidget* p : panes) {
        auto box = MediaEngine::Instance().Box(reinterpret_cast<void*>(p->winId()));
        decoded0.push_back(box->decoded);
        shown0.push_back(box->shown);
        dropped0.push_back(box->dropped);
    }
    const double cpu0 = ProcessCpuMs();
    const double gui0 = ThreadCpuMs();
    QElapsedTimer wall;
    wall.start();
    qint64 last = 0, worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = wall.nsecsElapsed() / 1000;
        if (last)
            worst = qMax(worst, now - last);
        last = now;
    });
    tick.start(2);
    Wait(seconds * 1000);
    tick.stop();
    const double secs = wall.elapsed() / 1000.0;
    const double cpu = ProcessCpuMs() - cpu0;
    const double gui = ThreadCpuMs() - gui0;
    qint64 decoded = 0, shown = 0, dropped = 0;
    for (size_t i = 0; i < panes.size(); ++i) {
        auto box = MediaEngine::Instance().Box(reinterpret_cast<void*>(panes[i]->winId()));
        decoded += box->decoded - decoded0[i];
        shown += box->shown - shown0[i];
        dropped += box->dropped - dropped0[i];
    }
    MediaEngine::Instance().StopAll();
    const double perStreamCpu = cpu / windows / secs;  // ms of CPU per second of video
    std::printf("%2d x %-9s decoded %5.1f fps  shown %5.1f fps  dropped %5.1f/s  CPU %6.1f ms/s per stream"
                "  (GUI thread %5.1f ms/s)  longest GUI stall %5.1f ms  decode-only %6.1f ms/s  ratio %4.2f\n",
                windows, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())),
                decoded / double(windows) / secs, shown / double(windows) / secs,
                dropped / double(windows) / secs, perStreamCpu, gui / secs, (worst - 2000) / 1000.0, decodeOnly,
                decodeOnly > 0 ? perStreamCpu / decodeOnly : -1);
    std::fflush(stdout);
    if (!player)
        return;
    const double mpv = RunPlayer(panes, clip, seconds);
    const QSize pane = panes.front()->size();
    std::printf("%2d x %-9s mpv in the same %dx%d windows: CPU %6.1f ms/s per stream; the engine %4.2fx of it\n",
        windows, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())), pane.width(),
        pane.height(), mpv, mpv > 0 ? perStreamCpu / mpv : -1);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the client does.
    SchedulerTurns::ShortenForThisThread();
    QTemporaryDir dir;
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 6;
    // A second argument runs one case only: 1, 16, 64 (704x576) or 1080 (16 of 1920x1080).
    const int only = argc > 2 ? atoi(argv[2]) : 0;
    const bool player = argc > 3 && qstrcmp(argv[3], "mpv") == 0;
    if (only == 0 || only == 1)
        Run(1, 1, QSize(704, 576), dir.path(), seconds, player);
    if (only == 0 || only == 16)
        Run(16, 1, QSize(704, 576), dir.path(), seconds, player);
    if (only == 0 || only == 64)
        Run(64, 1, QSize(704, 576), dir.path(), seconds, player);
    if (only == 0 || only == 1080)
        Run(16, 0, QSize(1920, 1080), dir.path(), seconds, player);
    return 0;
}
