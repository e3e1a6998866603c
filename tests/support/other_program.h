#pragma once
// A second program on a test's data folder: the test program started again in a helper
// mode, logged in as admin, making one change of the site per line it is given.
//   static const OtherProgram::Commands& Commands() { static const OtherProgram::Commands c = {
//       {"camera", 1, [](const OtherProgram::Words& w) { return OtherProgram::AddCamera(w.Text(0)); }}}; return c; }
//   static int Run(int argc, char** argv) { return OtherProgram::Main<TstMyPage>(argc, argv, OtherProgram::Table(Commands())); }
//   HALVERN_TEST_RUN(Run)
//   // in a case:
//   OtherProgram other(site.Path());
//   QVERIFY(other.Ready());
//   const long long id = other.Make("camera IPC-Porch"); // -1 when it failed

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <cstdio>
#include <functional>

#include "second_program.h"
#include "svc_manager.h"
#include "test_site.h"

class OtherProgram
{
public:
    // A change named by a line; answers "<result> <id>" (id 0 when it names none).
    using Change = std::function<QByteArray(const QByteArray& line)>;
    using Commands = SecondProgram::Commands;
    using Words = SecondProgram::Words;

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
    // The changes of a table of commands; a line the table refuses answers -1 and changes
    // nothing.
    static Change Table(Commands commands)
    {
        return [commands = std::move(commands)](const QByteArray& line) {
            return SecondProgram::Serve(commands, line, Answer(-1));
        };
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

    explicit OtherProgram(const QString& home) : m_child(home, {QString::fromLatin1(kMode)}) {}

    bool Ready() { return m_child.Ready(); }
    // The id the change made (0 when it names none); -1 when it failed or no answer came.
    long long Make(const QByteArray& change)
    {
        m_child.Say(change);
        const QStringList answer = m_child.ReadLine().split(QLatin1Char(' '));
        return answer.value(0) == QLatin1String("0") ? answer.value(1).toLongLong() : -1;
    }
    // The program itself: to stop, continue or end it.
    SecondProgram& Program() { return m_child; }

private:
    static constexpr const char* kMode = "--other-program";
    SecondProgram m_child;
};
