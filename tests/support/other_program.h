#pragma once
// A second program on a test's data folder: the test program started again in a helper
// mode, logged in as admin, making one change of the site per line it is given.
//   static int Run(int argc, char** argv) { return OtherProgram::Main<TstMyPage>(argc, argv, Change); }
//   HALVERN_TEST_RUN(Run)
//   // in a case:
//   OtherProgram other(site.Path());
//   QVERIFY(other.Ready());
//   const long long id = other.Make("camera IPC-Porch"); // -1 when it failed

#include <QApplication>
#include <QByteArray>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <functional>

#include "svc_manager.h"
#include "test_site.h"

class OtherProgram
{
public:
    // A change named by a line; answers "<result> <id>" (id 0 when it names none).
    using Change = std::function<QByteArray(const QByteArray& line)>;

    // A test program's main: the helper when started as one, else the test object's run.
    template <class Test> static int Main(int argc, char** argv, const Change& change)
    {
        if (argc >= 2 && qstrcmp(argv[1], kMode) == 0) {
            QCoreApplication app(argc, argv);
            return Serve(change);
        }
        QApplication app(argc, argv);
        Test test;
        return QTest::qExec(&test, argc, argv);
    }
    // The helper's main: logs in, prints "ready", answers each line until its input ends.
    static int Serve(const Change& change)
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        if (svc->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword) != 0)
            return 1;
        std::printf("ready\n");
        std::fflush(stdout);
        char line[256];
        while (std::fgets(line, sizeof line, stdin)) {
            std::printf("%s\n", change(QByteArray(line).trimmed()).constData());
            std::fflush(stdout);
        }
        svc->SessionLogout();
        CServiceManager::DelInstance();
        return 0;
    }
    static QByteArray Answer(int result, long long id = 0)
    {
        return QByteArray::number(result) + ' ' + QByteArray::number(id);
    }
    // A change most cases make: a one-channel camera added as the device dialog adds one.
    static QByteArray AddCamera(const std::string& name)
    {
        CDeviceBean camera;
        camera.strName = name;
        camera.strAddress = "192.168.7.7";
        camera.nPort = 80;
        const int result = CServiceManager::GetInstance()->DevAddElement(camera, -1);
        return Answer(result, camera.lId);
    }

    explicit OtherProgram(const QString& home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SVCSIM_HOME"), home);
        m_child.setProcessEnvironment(env);
        m_child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kMode)});
    }
    ~OtherProgram()
    {
        m_child.closeWriteChannel();
        if (!m_child.waitForFinished(kServiceWaitMs))
            m_child.kill();
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool Ready() { return ReadLine() == QLatin1String("ready"); }
    // The id the change made (0 when it names none); -1 when it failed or no answer came.
    long long Make(const QByteArray& change)
    {
        m_child.write(change + '\n');
        const QStringList answer = ReadLine().split(QLatin1Char(' '));
        return answer.value(0) == QLatin1String("0") ? answer.value(1).toLongLong() : -1;
    }

private:
    static constexpr const char* kMode = "--other-program";
    QString ReadLine()
    {
        while (!m_child.canReadLine())
            if (!m_child.waitForReadyRead(kServiceWaitMs))
                return QString();
        return QString::fromUtf8(m_child.readLine()).trimmed();
    }
    QProcess m_child;
};
