#pragma once
// This test program started again in one of its helper modes (the first argument, which
// its HALVERN_TEST_RUN main checks first), most often on the test's data folder: a second
// client of the same site. It reports on its standard output, a line at a time; a case
// ends it by closing its input, by SIGTERM or by kill -9, and waits for its exit.
//   SecondProgram other(site.Path(), {"--listen", "admin", password});
//   QVERIFY(other.Ready());
//   other.Say("rename");
//   QCOMPARE(other.ReadLine(), QStringLiteral("renamed"));
// Cases that keep their programs in QProcess objects of their own use the static forms.
//
// The helper side reads its input with a table of commands:
//   const SecondProgram::Commands kCommands = {{"rename", 2, [](const SecondProgram::Words& w) { … }}};
// A line naming no command of the table, or giving fewer words than its command takes,
// is refused before anything is done.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <csignal>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "test_site.h"

class SecondProgram
{
public:
    // ---- The program started ----

    // Starts this program with the arguments, on the data folder `home` (SVCSIM_HOME)
    // unless it is empty, with the variables of `more` added to this one's environment.
    static void Start(QProcess& child, const QStringList& args, const QString& home = QString(),
                      const QProcessEnvironment& more = QProcessEnvironment())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!home.isEmpty())
            env.insert(QStringLiteral("SVCSIM_HOME"), home);
        for (const QString& name : more.keys())
            env.insert(name, more.value(name));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), args);
    }
    // The next line it prints, trimmed; empty when it ends or says nothing for `ms`.
    static QString ReadLine(QProcess& child, int ms = kServiceWaitMs)
    {
        while (!child.canReadLine())
            if (!child.waitForReadyRead(ms))
                return QString();
        return QString::fromUtf8(child.readLine()).trimmed();
    }
    // The whole lines it printed that were not read yet, without waiting.
    static QStringList Available(QProcess& child)
    {
        QStringList lines;
        while (child.canReadLine())
            lines << QString::fromUtf8(child.readLine()).trimmed();
        return lines;
    }
    // Its state letter in /proc/<pid>/stat ('T': stopped); 0 when there is no such process.
    static char State(qint64 pid)
    {
        if (pid <= 0)
            return 0;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        // "<pid> (<name>) <state> …": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const int end = line.lastIndexOf(')');
        return end > 0 && end + 2 < line.size() ? line.at(end + 2) : 0;
    }
    static bool Stopped(qint64 pid) { return State(pid) == 'T'; }
    // Waits until it is stopped, by SIGSTOP or by itself.
    static bool WaitStopped(QProcess& child, int ms = kServiceWaitMs)
    {
        return QTest::qWaitFor([&child] { return Stopped(child.processId()); }, ms);
    }
    // SIGSTOP, and waits until it is stopped.
    static bool Stop(QProcess& child) { return Signal(child, SIGSTOP) && WaitStopped(child); }
    static bool Continue(QProcess& child) { return Signal(child, SIGCONT); }
    static bool Terminate(QProcess& child) { return Signal(child, SIGTERM); }
    static bool Kill(QProcess& child) { return Signal(child, SIGKILL); }
    // Waits for its exit; false when it still runs after `ms`.
    static bool WaitExit(QProcess& child, int ms = kServiceWaitMs)
    {
        return child.state() == QProcess::NotRunning || child.waitForFinished(ms);
    }
    // Runs it to its end: the lines it printed; empty when it did not end by itself with 0
    // within `ms` (then it is killed).
    static QStringList Run(const QStringList& args, const QString& home = QString(), int ms = kServiceWaitMs)
    {
        QProcess child;
        Start(child, args, home);
        if (!WaitExit(child, ms)) {
            child.kill();
            child.waitForFinished();
            return {};
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return {};
        return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    SecondProgram(const QString& home, const QStringList& args,
                  const QProcessEnvironment& more = QProcessEnvironment())
    {
        Start(m_child, args, home, more);
    }
    // Ends it as a user would, by closing its input; kill -9 when it does not end.
    ~SecondProgram()
    {
        if (m_child.state() == QProcess::NotRunning)
            return;
        Continue();
        m_child.closeWriteChannel();
        if (!m_child.waitForFinished(kServiceWaitMs)) {
            m_child.kill();
            m_child.waitForFinished(kServiceWaitMs);
        }
    }
    SecondProgram(const SecondProgram&) = delete;
    SecondProgram& operator=(const SecondProgram&) = delete;

    // Reads lines until it prints `word`; false when it ends or falls silent first.
    bool Ready(const QString& word = QStringLiteral("ready"))
    {
        for (;;) {
            while (!m_child.canReadLine())
                if (!m_child.waitForReadyRead(kServiceWaitMs))
                    return false;
            if (QString::fromUtf8(m_child.readLine()).trimmed() == word)
                return true;
        }
    }
    void Say(const QByteArray& line) { m_child.write(line + '\n'); }
    QString ReadLine(int ms = kServiceWaitMs) { return ReadLine(m_child, ms); }
    QStringList Available() { return Available(m_child); }
    bool Stop() { return Stop(m_child); }
    bool Continue() { return Continue(m_child); }
    bool Stopped() const { return Stopped(m_child.processId()); }
    void Close() { m_child.closeWriteChannel(); }
    bool Terminate() { return Terminate(m_child); }
    bool Kill() { return Kill(m_child); }
    bool WaitExit(int ms = kServiceWaitMs) { return WaitExit(m_child, ms); }
    bool Running() const { return m_child.state() == QProcess::Running; }
    // 0 when it ended by itself with 0.
    int ExitCode() const { return m_child.exitStatus() == QProcess::NormalExit ? m_child.exitCode() : -1; }
    qint64 Pid() const { return m_child.processId(); }
    QProcess& Process() { return m_child; }

    // ---- The helper side ----

    // A command's words after its name.
    class Words
    {
    public:
        explicit Words(QList<QByteArray> words) : m_words(std::move(words)) {}
        int Count() const { return m_words.size(); }
        QByteArray Word(int i) const { return m_words.value(i); }
        long long Id(int i) const { return m_words.value(i).toLongLong(); }
        // The words from the i-th on, as one text (a name with spaces).
        std::string Text(int from) const { return m_words.mid(from).join(' ').toStdString(); }

    private:
        QList<QByteArray> m_words;
    };
    struct Command {
        QByteArray name;
        int words;  // the words it takes after its name, at least
        std::function<QByteArray(const Words&)> run;
    };
    using Commands = std::vector<Command>;

    // The command a line names, with its words; nullptr when the line names none of the
    // table or gives too few words.
    static const Command* Find(const Commands& table, const QByteArray& line, QList<QByteArray>& words)
    {
        words = line.trimmed().split(' ');
        words.removeAll(QByteArray());
        const QByteArray name = words.isEmpty() ? QByteArray() : words.takeFirst();
        for (const Command& command : table)
            if (command.name == name)
                return words.size() >= command.words ? &command : nullptr;
        return nullptr;
    }
    // Runs the command a line names: its answer, or `refused` when the table refuses it.
    static QByteArray Serve(const Commands& table, const QByteArray& line, const QByteArray& refused)
    {
        QList<QByteArray> words;
        const Command* command = Find(table, line, words);
        return command ? command->run(Words(words)) : refused;
    }

private:
    static bool Signal(QProcess& child, int number)
    {
        // A process not started has no id; kill(0, …) would signal this whole group.
        const qint64 pid = child.processId();
        return pid > 0 && ::kill(pid_t(pid), number) == 0;
    }
    QProcess m_child;
};
