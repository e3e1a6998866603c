// The desktop opener of local files: xdg-open gets the file, and a file that no program
// opens (xdg-open ends with an error, or is missing) shows "Failed to open.".
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "notices.h"
#include "system_opener.h"
#include "test_main.h"

namespace tst_system_opener {

// Each row gets a directory holding a scripted xdg-open, or none, and that directory becomes the
// whole PATH. What the script was given and which notices appeared are then compared.
class TstSystemOpener : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opens_data();
    void opens();

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

void TstSystemOpener::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = qgetenv("PATH");
}

void TstSystemOpener::cleanupTestCase()
{
    // PATH belongs to the whole process and each row overwrites it, so the saved value goes back
    // here.
    qputenv("PATH", m_path);
}

void TstSystemOpener::opens_data()
{
    QTest::addColumn<int>("exitCode"); // -1: no xdg-open on the path
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("a program opens it") << 0 << QStringList();
    QTest::newRow("no program for the file") << 3 << QStringList{"Failed to open."};
    QTest::newRow("the program failed") << 4 << QStringList{"Failed to open."};
    QTest::newRow("no xdg-open") << -1 << QStringList{"Failed to open."};
}

void TstSystemOpener::opens()
{
    QFETCH(int, exitCode);
    QFETCH(QStringList, notices);
    // One directory per row, so the row without xdg-open can't find a script left by an earlier
    // one.
    const QString bin = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(bin));
    const QString seen = bin + "/seen";
    if (exitCode >= 0) {
        QFile script(bin + "/xdg-open");
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes its first argument to the seen file and then ends with the row's code.
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n").arg(seen).arg(exitCode).toUtf8());
        script.close();
        // Without the execute permission the script could not be started.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // PATH is replaced, not extended, so an xdg-open installed on the machine is out of reach.
    qputenv("PATH", QFile::encodeName(bin));

    Notices shown;
    SystemOpener opener;
    const QString file = m_dir.filePath("clip.ts");
    // This is expected to return true in the failing rows too; there only the notice tells of the
    // failure. The clip itself is never created, as the script just echoes its path.
    QVERIFY(QDesktopServices::openUrl(QUrl::fromLocalFile(file)));
    // Done once its process is gone.
    QTRY_VERIFY_WITH_TIMEOUT(opener.findChildren<QProcess*>().isEmpty(), kServiceWaitMs);
    shown.Settle(notices.size());
    QCOMPARE(shown.texts, notices);
    if (exitCode >= 0) {
        QFile got(seen);
        QVERIFY(got.open(QIODevice::ReadOnly));
        // echo ends its line with a newline, which trimmed() removes before the paths are
        // compared.
        QCOMPARE(QString::fromUtf8(got.readAll()).trimmed(), file);
    }
}

HALVERN_TEST_MAIN(TstSystemOpener)
#include "tst_system_opener.moc"
} // namespace tst_system_opener
