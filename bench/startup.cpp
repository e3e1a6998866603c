// Start-up of the client beside a bare Qt dialog of the login dialog's size, taking turns
// on the same X server (the dialog shown by this program, which loads the stand-in, and by
// bench_bare_dialog, which loads Qt alone): from the start of the process until the first
// top-level window of that size is mapped (as another program sees it), and, with automatic
// login, until the main window is mapped. Each site is started once untimed first, which
// makes its clips. Each client path given is measured in the same turns, so a build can be
// set beside a reference build.
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_startup [rounds] [client...]
// The client defaults to the HalvernClient of this build folder.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

#include "bench_util.h"
#include "control/sim_control.h"
#include "test_site.h"

// Xlib last: its macros clash with Qt's headers.
#include <X11/Xlib.h>
#include <poll.h>

namespace {

const int kLoginWidth = 550;
const int kLoginHeight = 378;
const int kWaitMs = 120000;

// Mapped top levels as the server reports them.
class MapWatch
{
public:
    MapWatch() : m_display(XOpenDisplay(nullptr))
    {
        if (m_display)
            XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    }
    ~MapWatch()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool IsValid() const { return m_display != nullptr; }
    int ScreenWidth() const { return DisplayWidth(m_display, DefaultScreen(m_display)); }

    // Drops what came before.
    void Drain()
    {
        XSync(m_display, False);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    // Ms on clock when a window that matches (width, height) is mapped; -1 on time-out.
    double WaitForMap(const QElapsedTimer& clock, const std::function<bool(int, int)>& match)
    {
        const int fd = ConnectionNumber(m_display);
        while (clock.elapsed() < kWaitMs) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type != MapNotify)
                    continue;
                const double at = clock.nsecsElapsed() / 1e6;
                XWindowAttributes attributes;
                if (XGetWindowAttributes(m_display, event.xmap.window, &attributes)
                    && match(attributes.width, attributes.height))
                    return at;
            }
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 50);
        }
        return -1;
    }

private:
    Display* m_display;
};

int RunBareDialog(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(kLoginWidth, kLoginHeight);
    dialog.show();
    QTimer::singleShot(kWaitMs, &app, &QCoreApplication::quit);
    return app.exec();
}

void Stop(QProcess& process)
{
    process.kill();
    process.waitForFinished(10000);
}

// The site's first start encodes its synthetic clips on a thread of the client; a start on
// a site that has them does not. The clips the site makes, as the stand-in names them.
QStringList g_clips;

bool ClipsReady(const QString& svcHome)
{
    const QDir media(svcHome + QStringLiteral("/media"));
    const QStringList made = media.entryList({QStringLiteral("*.mkv")}, QDir::Files);
    for (const QString& clip : g_clips)
        if (!made.contains(clip))
            return false;
    return media.entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty();
}

// Starts the client once, untimed, and lets it finish the clips.
bool WarmUp(const QString& program, const QProcessEnvironment& environment)
{
    const QString svcHome = environment.value(QStringLiteral("SVCSIM_HOME"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, QStringList());
    QElapsedTimer clock;
    clock.start();
    while (!ClipsReady(svcHome) && clock.elapsed() < kWaitMs && process.state() != QProcess::NotRunning)
        process.waitForFinished(200);
    Stop(process);
    return ClipsReady(svcHome);
}

}  // namespace

using namespace bench;

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return RunBareDialog(argc, argv);

    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 6;
    QStringList clients;
    for (int i = 2; i < argc; ++i)
        clients << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    if (clients.isEmpty())
        clients << QCoreApplication::applicationDirPath() + QStringLiteral("/../HalvernClient");

    MapWatch watch;
    if (!watch.IsValid()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // One data folder for the dialog runs, one that logs in by itself.
    QTemporaryDir home;
    QTemporaryDir autoHome;
    QProcessEnvironment env = ProgramEnvironment(home.path(), QStringLiteral("xcb"));
    QProcessEnvironment autoEnv = ProgramEnvironment(autoHome.path(), QStringLiteral("xcb"));
    // Each site makes its own clips, as an operator's does (a shared cache, as the tests
    // use, makes none).
    env.remove(QStringLiteral("HALVERN_CLIP_CACHE"));
    autoEnv.remove(QStringLiteral("HALVERN_CLIP_CACHE"));
    if (!SimControl::StartFresh(env.value(QStringLiteral("SVCSIM_HOME")))
        || !PrepareAutoLogin(autoEnv.value(QStringLiteral("SVCSIM_HOME")))) {
        std::fprintf(stderr, "could not prepare the sites\n");
        return 1;
    }
    g_clips = SimControl::SiteClipNames();
    if (g_clips.isEmpty()) {
        std::fprintf(stderr, "the site names no clips\n");
        return 1;
    }
    CServiceManager::DelInstance();
    // Measured as an operator starts it every day: on a site whose clips exist.
    for (const QProcessEnvironment& site : {env, autoEnv}) {
        if (!WarmUp(clients.first(), site)) {
            std::fprintf(stderr, "the client did not make the site's %d clips\n", int(g_clips.size()));
            return 1;
        }
    }

    const auto loginSized = [](int w, int h) { return w == kLoginWidth && h == kLoginHeight; };
    const int screenWidth = watch.ScreenWidth();
    const auto mainSized = [screenWidth](int w, int h) { return w == screenWidth && h > kLoginHeight; };
    // Ms until the matching window, the process killed after.
    const auto timeRun = [&watch](const QString& program, const QStringList& args,
                             const QProcessEnvironment& environment, const std::function<bool(int, int)>& match) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        watch.Drain();
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        const double ms = watch.WaitForMap(clock, match);
        Stop(process);
        return ms;
    };

    const QString bareAlone = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_dialog");
    const bool haveBareAlone = QFileInfo(bareAlone).isExecutable();
    QVector<double> bare, bareOnly;
    std::map<QString, QVector<double>> toLogin, toMain;
    for (int round = 0; round < rounds; ++round) {
        bare << timeRun(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, env, loginSized);
        if (haveBareAlone)
            bareOnly << timeRun(bareAlone, {}, env, loginSized);
        for (const QString& client : clients) {
            toLogin[client] << timeRun(client, {}, env, loginSized);
            toMain[client] << timeRun(client, {}, autoEnv, mainSized);
        }
    }

    const auto list = [](const QVector<double>& values) {
        QStringList out;
        for (double v : values)
            out << QString::number(v, 'f', 0);
        return out.join(QStringLiteral(", "));
    };
    const Stats b = Summarise(bare);
    std::printf("startup: %d rounds taking turns, from the process start until the window is mapped\n", rounds);
    std::printf("  bare dialog %dx%d: median %.0f ms (%s)\n", kLoginWidth, kLoginHeight, b.median,
        qPrintable(list(bare)));
    const Stats q = haveBareAlone ? Summarise(bareOnly) : Stats{1, 1, 1};
    if (haveBareAlone)
        std::printf("  bare dialog, Qt alone: median %.0f ms (%s)\n", q.median, qPrintable(list(bareOnly)));
    for (const QString& client : clients) {
        const Stats l = Summarise(toLogin[client]);
        const Stats m = Summarise(toMain[client]);
        std::printf("  %s\n    login dialog: median %.0f ms, %.2fx the bare dialog (%s)\n",
            qPrintable(client), l.median, l.median / b.median, qPrintable(list(toLogin[client])));
        if (haveBareAlone)
            std::printf("    %.2fx the bare dialog with Qt alone\n", l.median / q.median);
        std::printf("    main window with automatic login: median %.0f ms (%s)\n", m.median,
            qPrintable(list(toMain[client])));
    }
    return 0;
}
