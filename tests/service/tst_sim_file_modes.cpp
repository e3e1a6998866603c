// What the stand-in and the client write into the data folder is the user's alone
// (folders 0700, files 0600) under any umask: the media engine's clips, recordings and
// snapshots, an existing data folder that was open, the clip cache named from outside,
// and the real program's own files after a login and exit.
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QWidget>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "fault_injection.h"
#include "native_pane.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_file_modes {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// "<mode> <path>" of the folder and of everything under it that others may use.
QStringList OpenToOthers(const QString& folder)
{
    QStringList open;
    QStringList paths{folder};
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue; // gone meanwhile (a temporary file)
        const mode_t want = S_ISDIR(info.st_mode) ? 0700 : 0600;
        if ((info.st_mode & 0777) != want)
            open << QStringLiteral("%1 %2").arg(info.st_mode & 0777, 0, 8).arg(path);
    }
    return open;
}

QStringList Files(const QString& folder, const QString& pattern)
{
    QStringList found;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

using Pane = NativePane;

// The process's umask for one case.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) { }
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// The clip cache named from outside, for one case.
class ClipCache
{
public:
    explicit ClipCache(const QByteArray& path) : m_old(qgetenv("HALVERN_CLIP_CACHE"))
    {
        if (path.isEmpty())
            qunsetenv("HALVERN_CLIP_CACHE");
        else
            qputenv("HALVERN_CLIP_CACHE", path);
    }
    ~ClipCache() { qputenv("HALVERN_CLIP_CACHE", m_old); }

private:
    QByteArray m_old;
};

} // namespace

class TstSimFileModes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { UseSmallMediaClips(); }
    void mediaFilesPrivateWhateverUmask_data();
    void mediaFilesPrivateWhateverUmask();
    void openDataFolderClosedAtStart();
    void clipCacheUsedOnlyWhenPrivate_data();
    void clipCacheUsedOnlyWhenPrivate();
    void programFilesPrivateAfterLoginAndExit();
};

void TstSimFileModes::mediaFilesPrivateWhateverUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("umask 022") << 022;
    QTest::newRow("umask 000") << 0;
}

// Live play (its clip), snapshots in both formats and a local recording.
void TstSimFileModes::mediaFilesPrivateWhateverUmask()
{
    QFETCH(int, mask);
    const ClipCache inDataFolder("");
    TestSite site;
    const Umask restricted(static_cast<mode_t>(mask));
    QCOMPARE(site.Login(), 0);
    Pane pane;
    QCOMPARE(Svc()->AvPlayLive(MakeChnId(1, 1), pane.Handle(), 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.Handle()) >= 3, kServiceWaitMs);
    CSnapshotParam snap;
    QCOMPARE(Svc()->GetSysConfig(2, &snap), 0);
    for (int format : {1, 0}) {
        snap.nPicFormat = format;
        QCOMPARE(Svc()->SetSysConfig(2, &snap), 0);
        std::string file;
        QCOMPARE(Svc()->AvSnapshot(pane.Handle(), true, file), 0);
    }
    QCOMPARE(Svc()->AvStartRecord(pane.Handle()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        !Files(site.Path(), "*.ts").isEmpty() && QFileInfo(Files(site.Path(), "*.ts").first()).size() > 0,
        kServiceWaitMs);
    QCOMPARE(Svc()->AvStopRecord(pane.Handle()), 0);
    QCOMPARE(Svc()->AvStopPlay(pane.Handle()), 0);

    QVERIFY(!Files(site.Path() + "/media", "*.mkv").isEmpty());
    QCOMPARE(Files(site.Path(), "*.jpg").size() + Files(site.Path(), "*.bmp").size(), 2);
    // A clip still being made for another stream holds a lock file, written with the umask's
    // mode and made private the moment its lock is taken.
    QTRY_VERIFY2_WITH_TIMEOUT(OpenToOthers(site.Path()).isEmpty(), qPrintable(OpenToOthers(site.Path()).join('\n')),
                              kServiceWaitMs);
}

// A data folder left open to others is closed at the start, and the log says so once.
void TstSimFileModes::openDataFolderClosedAtStart()
{
    TestSite site;
    QTemporaryDir base;
    const QString data = base.path() + "/data";
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::setPermissions(data,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    CServiceManager::DelInstance();
    SimControl::ClearLog();
    SimControl::SetDataRoot(data);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(OpenToOthers(data), QStringList());
    const QStringList said = SimControl::LogLines().filter(data);
    QCOMPARE(said.filter("755").size(), 1);

    CServiceManager::DelInstance();
    SimControl::ClearLog();
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(SimControl::LogLines().filter("755").size(), 0);
}

void TstSimFileModes::clipCacheUsedOnlyWhenPrivate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<bool>("used");
    QTest::newRow("the user's, 0700") << 0700 << false << true;
    QTest::newRow("the user's, 0755") << 0755 << false << true;
    QTest::newRow("writable by others") << 0777 << false << false;
    QTest::newRow("writable by the group") << 0770 << false << false;
    QTest::newRow("another user's") << 0700 << true << false;
}

// A clip cache another user could write to would let them plant the clip that plays.
void TstSimFileModes::clipCacheUsedOnlyWhenPrivate()
{
    QFETCH(int, mode);
    QFETCH(bool, foreign);
    QFETCH(bool, used);
    QTemporaryDir base;
    const QString cache = base.path() + "/cache";
    QVERIFY(QDir().mkpath(cache));
    QCOMPARE(::chmod(QFile::encodeName(cache).constData(), mode_t(mode)), 0);
    std::unique_ptr<ForeignFile> other;
    if (foreign) {
        other.reset(new ForeignFile(cache, kOtherUser, mode_t(mode)));
        QVERIFY(other->IsValid());
    }
    const ClipCache named(QFile::encodeName(cache));
    TestSite site;
    QCOMPARE(site.Login(), 0);
    Pane pane;
    QCOMPARE(Svc()->AvPlayLive(MakeChnId(1, 2), pane.Handle(), 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.Handle()) >= 1, kServiceWaitMs);
    QCOMPARE(Svc()->AvStopPlay(pane.Handle()), 0);
    QCOMPARE(Files(cache, "*.mkv").isEmpty(), !used);
    QCOMPARE(Files(site.Path() + "/media", "*.mkv").isEmpty(), used);
}

// The bar: a scripted login and exit of the real program under umask 022 leaves
// nothing in the data folder that others may read.
void TstSimFileModes::programFilesPrivateAfterLoginAndExit()
{
    QTemporaryDir home;
    QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    env.remove("HALVERN_CLIP_CACHE");
    const QString data = env.value("SVCSIM_HOME");
    QVERIFY(PrepareAutoLogin(data));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    const auto stop = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    });
    QByteArray output;
    {
        const Umask restricted(022);
        program.setProgram(QStringLiteral(HALVERN_CLIENT_PATH));
        QVERIFY2(StartUntilWindow(program, "\"Demo VMS            \"", &output), output.constData());
    }
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(kServiceWaitMs));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFileInfo::exists(data + "/client/config.ini"));
    QVERIFY(!Files(data + "/client", "*_screen.ini").isEmpty());
    const QStringList open = OpenToOthers(data);
    QVERIFY2(open.isEmpty(), qPrintable(open.join('\n') + '\n' + program.readAll()));
}

HALVERN_TEST_MAIN(TstSimFileModes)
#include "tst_sim_file_modes.moc"
} // namespace tst_sim_file_modes
