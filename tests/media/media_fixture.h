/*
 * Lets a test observe MediaEngine from outside. The engine calls a sink that appends to a
 * mutex-guarded list, and the test polls copies of that list while its event loop keeps running. A
 * window's native handle ties both sides together: it is what the engine is started with and what
 * an event's w1 is compared to. Stream tests start the server process before using its address,
 * and the files and pictures that result are judged by ffprobe's JSON or by mean colours within a
 * tolerance.
 */
#pragma once
// What the media tests share: the engine's events, panes that notice any event
// delivered off the GUI thread, the loopback RTSP server and ffprobe.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <mutex>
#include <vector>

#include "media/media_engine.h"
#include "svc_events.h"

// w1 carries the window handle as an integer; w2 is a detail whose meaning depends on type.
struct MediaEvent {
    int group;
    int type;
    long long w1;
    long long w2;
    std::string path;
};

// Collects the engine's events while it lives.
class EventLog
{
public:
    EventLog()
    {
        // The lambda captures this, so the destructor must take the sink out before the list and
        // its mutex go.
        MediaEngine::Instance().SetEventSink(
            [this](int group, int type, long long w1, long long w2, std::shared_ptr<std::string> path) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_events.push_back({group, type, w1, w2, path ? *path : std::string()});
            });
    }
    ~EventLog() { MediaEngine::Instance().SetEventSink(nullptr); }
    std::vector<MediaEvent> Events() const
    {
        // Handing out a copy lets callers iterate without the lock while the sink goes on
        // appending.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }
    // A negative w2 matches every value: with events of w2 0 and 6, passing 6 counts one and -1
    // counts both. For kLocalRecordStopped the window is ignored.
    int Count(int type, void* window, long long w2 = -1) const
    {
        int n = 0;
        for (const auto& e : Events())
            n += e.type == type && (e.w1 == reinterpret_cast<long long>(window) || type == SvcEvent::LivePage::kLocalRecordStopped) &&
                 (w2 < 0 || e.w2 == w2);
        return n;
    }
    // Waits (processing events) until an event of the type for the window arrived.
    bool Wait(int type, void* window, long long w2, int ms, int atLeast = 1) const
    {
        // Counts everything since construction or the last Clear(), so an earlier event satisfies
        // the wait at once; call Clear() first to wait for a new one.
        QElapsedTimer t;
        t.start();
        while (Count(type, window, w2) < atLeast && t.elapsed() < ms)
            QTest::qWait(10);
        return Count(type, window, w2) >= atLeast;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<MediaEvent> m_events;
};

// A native window standing in for a video pane.
class Pane : public QWidget
{
public:
    explicit Pane(int w = 352, int h = 288)
    {
        setAttribute(Qt::WA_NativeWindow);
        resize(w, h);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(40, 40, 40));
        setPalette(p);
        setAutoFillBackground(true);
        show();
        // The native window exists from here on, so a later Handle() from a worker thread need not
        // create it.
        winId();
    }
    void* Handle() { return reinterpret_cast<void*>(winId()); }
    std::atomic<int> offThread{0};  // events that reached the pane off the GUI thread

protected:
    bool event(QEvent* e) override
    {
        if (QThread::currentThread() != qApp->thread())
            ++offThread;
        return QWidget::event(e);
    }
};

inline int FreePort()
{
    // Port 0 lets the system choose; the listener closes on return, leaving the number free to
    // bind.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The loopback RTSP server (rtsp_server.py beside the test's sources).
class RtspServer
{
public:
    explicit RtspServer(int port) : m_port(port) {}
    ~RtspServer() { Stop(); }
    bool Start()
    {
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(HALVERN_MEDIA_TEST_DIR "/rtsp_server.py"), QString::number(m_port)});
        if (!m_proc.waitForStarted(10000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            m_proc.waitForReadyRead(200);
            // Output is accumulated because READY may arrive split over two reads.
            m_out += m_proc.readAllStandardOutput();
            if (m_out.contains("READY"))
                return true;
            if (m_proc.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }
    void Stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        // Asks politely first and kills only after five seconds.
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000)) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }
    QString Url() const { return QStringLiteral("rtsp://127.0.0.1:%1/cam").arg(m_port); }

private:
    int m_port;
    QProcess m_proc;
    QByteArray m_out;
};

// ffprobe's view of a file's first video stream and its format: codec_name, width,
// height, duration (format), format_name; empty when ffprobe cannot read it.
inline QJsonObject Probe(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                        QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                        QStringLiteral("stream=codec_name,width,height:format=duration,format_name"),
                                        QStringLiteral("-of"), QStringLiteral("json"), path});
    // Also false when ffprobe could not be started.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QJsonObject();
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QJsonObject out = root.value(QStringLiteral("format")).toObject();
    const auto streams = root.value(QStringLiteral("streams")).toArray();
    // A readable file without a video stream gives an empty object too, despite its format
    // entries.
    if (streams.isEmpty())
        return QJsonObject();
    const QJsonObject s = streams.first().toObject();
    for (auto it = s.begin(); it != s.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Mean colour of a rectangle of an image.
inline QColor Mean(const QImage& img, const QRect& r)
{
    qint64 sr = 0, sg = 0, sb = 0, n = 0;
    // QRect's right and bottom are inclusive: QRect(250, 40, 80, 40) covers x 250 to 329. An empty
    // rectangle leaves n at 0 and gives an invalid colour.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            sr += qRed(c);
            sg += qGreen(c);
            sb += qBlue(c);
            ++n;
        }
    return n ? QColor(int(sr / n), int(sg / n), int(sb / n)) : QColor();
}

// Each channel is held to the tolerance separately, bounds included: at 24, 40 matches 64 but not
// 65.
inline bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}
