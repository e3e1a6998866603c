// Client-version dialogs: the three answers of the mismatch notice, and the upgrade
// download into a chosen folder from a small HTTP server on the loopback address.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "dialog_title.h"
#include "login_lower_ver_dlg.h"
#include "login_ver_dlg.h"
#include "message_box_text.h"
#include "my_messag_box.h"
#include "recent_folder.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_login_ver_dlg {

namespace {

// Answers GET requests on 127.0.0.1:
//   /missing...  404
//   /slow...     announces 1 MB, sends 1000 bytes and then nothing more
//   anything else: 200 with the body "installer:" followed by the path.
class TinyHttpServer : public QTcpServer
{
public:
    // The server lives in the test's own thread, so it accepts and answers only while the test
    // runs the event loop, for example inside QTRY_COMPARE_WITH_TIMEOUT.
    TinyHttpServer()
    {
        // One signal can stand for several waiting connections, so the loop takes them until
        // nextPendingConnection() returns null.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                // The signal comes from inside the socket's own code, so the socket is deleted
                // only when control is back in the event loop.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Without a port argument the system picks a free one, which is why Url() asks
        // serverPort(). A failure shows up in initTestCase() through isListening().
        listen(QHostAddress::LocalHost);
    }
    // The path must start with a slash. It is filled in by the last arg() call, so percent signs
    // in it, as in "/releases/%2E%2E", are not taken for place markers.
    QString Url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }

private:
    // Runs on each readyRead and may see only part of a request. It replies once the blank line
    // that ends the headers has arrived.
    void Answer(QTcpSocket* socket)
    {
        // The index operator creates an empty buffer on the first read of a socket.
        QByteArray& buffer = m_pending[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        // For "GET /files/a.exe HTTP/1.1" the second word is the path. The copy is taken before
        // remove(), which ends the life of the entry that buffer refers to.
        const QByteArray path = buffer.split(' ').value(1);
        m_pending.remove(socket);
        if (path.startsWith("/missing")) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            // Bytes still waiting are sent before the connection closes.
            socket->disconnectFromHost();
        } else if (path.startsWith("/slow")) {
            // The connection stays open with 999000 bytes owing, so the client keeps waiting. The
            // stop and close tests need a download that cannot finish by itself.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
            socket->write(QByteArray(1000, 'x'));
        } else {
            // Echoing the path lets a test tell from the saved file which request produced it.
            const QByteArray body = "installer:" + path;
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        }
    }
    // Request bytes received so far per socket; an entry goes away when its request is complete.
    QHash<QTcpSocket*, QByteArray> m_pending;
};

// Names come back sorted. Hidden files are included so that a leftover dot file fails a test too,
// while subfolders are not listed.
QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// A missing or unreadable file gives an empty array, which then fails the comparison with the
// expected body.
QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The server and the site are shared by all tests, while the folder is new for each test and the
// dialog is dropped after it. Tests drive the dialog through its child widgets, found by object
// name.
class TstLoginVerDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lowerVersionForm();
    void lowerVersionAnswers_data();
    void lowerVersionAnswers();

    void upgradeForm();
    void browse();
    void localFileName_data();
    void localFileName();
    void targetPathKeepsExistingFiles();

    void downloadCompletes();
    void addressEndingInSlashSavesAsDownload();
    void serverErrorRemovesFile();
    void stopRemovesPartialFile();
    void closingStopsDownload();
    void unwritableFolder();
    void failedWriteIsNoInstaller();
    void onlyWebAddresses();
    void progress();

private:
    LoginVerDlg* Dialog(const QString& url);

    // Declared first and so destroyed last, after the dialog, the folder and the server.
    TestSite m_site;
    QScopedPointer<TinyHttpServer> m_server;
    // The folder on disk is removed together with this object.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<LoginVerDlg> m_dlg;
};

void TstLoginVerDlg::initTestCase()
{
    QVERIFY(m_site.IsValid());
    // Requests to the loopback server must not be routed through a proxy configured on the
    // machine.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    m_server.reset(new TinyHttpServer);
    QVERIFY(m_server->isListening());
}

void TstLoginVerDlg::init()
{
    SimControl::ClearLog();
    MyMessagBox::ClearTestAnswers();
    // Blanks the text of the last box. closingStopsDownload() expects an empty text at its end, so
    // a leftover from another test would fail it.
    MyMessagBox::GetInstance()->SetMessage(2, QString());
    // The previous test's folder is deleted here, when reset() destroys the old object.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Runs after failed tests as well. The dialog goes first, so a download still open ends before
// init() replaces its folder, and answers nobody used cannot reach the next test's box.
void TstLoginVerDlg::cleanup()
{
    m_dlg.reset();
    MyMessagBox::ClearTestAnswers();
}

// Returns a dialog with the address set and the test folder chosen through the browse button,
// ready for a click on Download. It replaces m_dlg, so a pointer from an earlier call is dead
// afterwards.
LoginVerDlg* TstLoginVerDlg::Dialog(const QString& url)
{
    m_dlg.reset(new LoginVerDlg);
    m_dlg->SetVersionInfo("2.1.0", url, true);
    // The folder has to be queued before the click, which consumes it as the choice made in the
    // folder dialog.
    LoginVerDlg::QueueTestFolder(m_dir->path());
    m_dlg->findChild<QPushButton*>("btnPublicNomal")->click();
    return m_dlg.data();
}

void TstLoginVerDlg::lowerVersionForm()
{
    LoginLowerVerDlg dlg;
    QCOMPARE(dlg.windowTitle(), QString("Version"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(dlg.minimumSize(), QSize(402, 280));
    QCOMPARE(dlg.maximumSize(), QSize(402, 280));
    QCOMPARE(dlg.findChild<QLabel*>("label")->text(),
        QString("A new VMS version (%1) is available. Please upgrade.").arg(kClientBuildId));
    QCOMPARE(dlg.findChild<QLabel*>("label_2")->text(), QString("Click Continue to ignore and continue to log in."));
    QCOMPARE(dlg.findChild<QLabel*>("label_4")->text(), QString("Click Cancel to quit."));
    QCOMPARE(dlg.findChild<QLabel*>("label_3")->text(),
        QString("Click Download to get a lower version of client software that matches the current VMS device."));
    QCOMPARE(dlg.findChild<QPushButton*>("btnStep")->text(), QString("Download"));
    QCOMPARE(dlg.findChild<QPushButton*>("btnOk")->text(), QString("Continue"));
    QCOMPARE(dlg.findChild<QPushButton*>("btnCancel")->text(), QString("Cancel"));
}

// Leaving by the title bar or Escape must count as Cancel. The numbers do not follow QDialog's
// names: Download gives 0, the value of QDialog::Rejected, and Cancel gives 2, so callers have to
// compare the numbers.
void TstLoginVerDlg::lowerVersionAnswers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Download") << "btnStep" << 0;
    QTest::newRow("Continue") << "btnOk" << 1;
    QTest::newRow("Cancel") << "btnCancel" << 2;
    QTest::newRow("title bar close") << "FrameClose" << 2;
    QTest::newRow("Escape") << "escape" << 2;
}

void TstLoginVerDlg::lowerVersionAnswers()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    LoginLowerVerDlg dlg;
    // exec() blocks in its own event loop, so the answer is scheduled beforehand and runs once
    // that loop turns. The captured locals stay alive because exec() returns before they go out of
    // scope.
    QTimer::singleShot(0, &dlg, [&] {
        if (action == "escape")
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            dlg.findChild<QPushButton*>(action)->click();
    });
    QCOMPARE(dlg.exec(), result);
    QVERIFY(dlg.isHidden());
}

void TstLoginVerDlg::upgradeForm()
{
    LoginVerDlg dlg;
    QCOMPARE(dlg.windowTitle(), QString("Upgrade"));
    QCOMPARE(dlg.minimumSize(), QSize(402, 280));
    QCOMPARE(dlg.maximumSize(), QSize(402, 280));
    // Until a folder is chosen, the dialog offers the program's own folder.
    QCOMPARE(dlg.findChild<QLineEdit*>("lineEdit")->text(), QString::fromStdString(CCommonUtil::GetModulePath()));
    QVERIFY(dlg.findChild<QLineEdit*>("lineEdit")->isReadOnly());
    auto* bar = dlg.findChild<QProgressBar*>("ProgressBarUpdate");
    // The dialog is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden.
    QVERIFY(bar && bar->isHidden() && !bar->isTextVisible());
    // Both buttons carry the same object name. Other tests take the first one found as Download,
    // so the order in which findChildren() yields them matters.
    QCOMPARE(dlg.findChildren<QPushButton*>("btnOk").size(), 2); // Download and Stop
    QVERIFY(dlg.findChild<QPushButton*>("btnPublicNomal"));
    QVERIFY(dlg.findChild<QFrame*>("UpgradeFrame"));
    // One comparison covers both buttons: Stop must be hidden and Download must not be.
    for (QPushButton* button : dlg.findChildren<QPushButton*>("btnOk"))
        QCOMPARE(button->isHidden(), button->text() == "Stop");

    // The last argument only decides whether the notice is shown; its text is set either way.
    dlg.SetVersionInfo("3.2.1", "http://127.0.0.1/x.exe", false);
    auto* label = dlg.findChild<QLabel*>("label");
    QCOMPARE(
        label->text(), QString("A new version (3.2.1) of client software is available. Please download and install."));
    QVERIFY(label->isHidden());
    dlg.SetVersionInfo("3.2.1", "http://127.0.0.1/x.exe", true);
    QVERIFY(!label->isHidden());
}

void TstLoginVerDlg::browse()
{
    LoginVerDlg dlg;
    auto* folder = dlg.findChild<QLineEdit*>("lineEdit");
    QPushButton* browse = dlg.findChild<QPushButton*>("btnPublicNomal");
    // The folder is displayed with a closing slash. It is added here, and not doubled below where
    // the choice already ends in one.
    LoginVerDlg::QueueTestFolder("/srv/updates");
    browse->click();
    QCOMPARE(folder->text(), QString("/srv/updates/"));
    // Choosing nothing keeps the folder.
    LoginVerDlg::QueueTestFolder(QString());
    browse->click();
    QCOMPARE(folder->text(), QString("/srv/updates/"));
    LoginVerDlg::QueueTestFolder("/srv/other/");
    browse->click();
    QCOMPARE(folder->text(), QString("/srv/other/"));
    // The chooser starts in the home folder, later in the folder last chosen while it exists.
    RecentFolder::Clear();
    // This has to be a real folder, since a remembered folder is offered again only while it
    // exists.
    QTemporaryDir chosen;
    LoginVerDlg::QueueTestFolder(chosen.path());
    browse->click();
    // The start folder is fixed before the choice is made, so this click still reports home and
    // only the next one reports the chosen folder.
    QCOMPARE(LoginVerDlg::LastBrowseStart(), QDir::homePath());
    LoginVerDlg::QueueTestFolder(QString());
    browse->click();
    QCOMPARE(LoginVerDlg::LastBrowseStart(), chosen.path());
}

// The name is the last part of the decoded path with unsuitable characters dropped. When nothing
// usable is left, it becomes "download".
void TstLoginVerDlg::localFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "http://h/files/setup-2.1.exe"
                           << "setup-2.1.exe";
    // The slash in the query must not be mistaken for a path separator.
    QTest::newRow("query ignored") << "http://h/get/client.tar.gz?token=1/2"
                                   << "client.tar.gz";
    QTest::newRow("encoded space") << "http://h/files/new%20client.exe"
                                   << "new client.exe";
    QTest::newRow("trailing slash") << "http://h/files/"
                                    << "download";
    QTest::newRow("no path") << "http://h"
                             << "download";
    // This decodes to "..", which as a file name would mean the parent folder.
    QTest::newRow("encoded dot dot") << "http://h/a/%2E%2E"
                                     << "download";
    QTest::newRow("encoded dot") << "http://h/a/%2E"
                                 << "download";
    // Decoding yields "../../../etc/cron.d/job". The encoded slashes count as separators, so only
    // "job" remains.
    QTest::newRow("encoded slashes") << "http://h/a/..%2F..%2F..%2Fetc%2Fcron.d%2Fjob"
                                     << "job";
    // Backslashes are dropped rather than treated as separators: "..\..\evil.sh" becomes two dots,
    // two dots and "evil.sh".
    QTest::newRow("backslashes") << "http://h/a/..%5C..%5Cevil.sh"
                                 << "....evil.sh";
    QTest::newRow("only backslashes") << "http://h/%5C%5C"
                                      << "download";
    // Only after the backslash is dropped does this become "..", so the test for dot names has to
    // come after the removal.
    QTest::newRow("dots and backslash") << "http://h/..%5C"
                                        << "download";
    // The seven characters between the letters, : * ? " < > and |, all disappear.
    QTest::newRow("reserved characters") << "http://h/a%3Ab%2Ac%3Fd%22e%3Cf%3Eg%7Ch.exe"
                                         << "abcdefgh.exe";
    QTest::newRow("control character") << "http://h/name%00.exe"
                                       << "name.exe";
    // A leading dot alone is no reason to fall back to "download".
    QTest::newRow("hidden file") << "http://h/.profile"
                                 << ".profile";
}

void TstLoginVerDlg::localFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(LoginVerDlg::LocalFileName(QUrl(url)), name);
}

void TstLoginVerDlg::targetPathKeepsExistingFiles()
{
    const QString folder = m_dir->path() + "/v1.2/"; // a dot in the folder, not in the name
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(LoginVerDlg::TargetPath(folder, "setup.exe"), folder + "setup.exe");
    QCOMPARE(LoginVerDlg::TargetPath(folder, "download"), folder + "download");
    // Occupies the plain name, its first numbered variant and the name without an extension.
    for (const char* name : {"setup.exe", "setup(1).exe", "download"}) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // "setup.exe" and "setup(1).exe" are taken, so the count goes on to 2, placed before the
    // extension.
    QCOMPARE(LoginVerDlg::TargetPath(folder, "setup.exe"), folder + "setup(2).exe");
    // Without an extension the number goes at the end. The dot in the folder "v1.2" must not be
    // taken for the start of one.
    QCOMPARE(LoginVerDlg::TargetPath(folder, "download"), folder + "download(1)");
    QCOMPARE(LoginVerDlg::TargetPath(folder, "client.tar.gz"), folder + "client.tar.gz");
}

void TstLoginVerDlg::downloadCompletes()
{
    LoginVerDlg* dlg = Dialog(m_server->Url("/files/setup-2.1.exe"));
    QSignalSpy accepted(dlg, &QDialog::accepted);
    // The click switches the controls before it returns, so the three checks below need no
    // waiting.
    dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
    QVERIFY(!dlg->findChild<QPushButton*>("btnPublicNomal")->isEnabled());
    QVERIFY(!dlg->findChild<QProgressBar*>("ProgressBarUpdate")->isHidden());
    QVERIFY(dlg->findChild<QPushButton*>("btnCancel")->isHidden());

    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kServiceWaitMs);
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(Files(m_dir->path()), QStringList{"setup-2.1.exe"});
    // The 30 bytes are "installer:" plus the 20 characters of the path.
    QCOMPARE(Content(m_dir->path() + "/setup-2.1.exe"), QByteArray("installer:/files/setup-2.1.exe"));
    QCOMPARE(dlg->findChild<QProgressBar*>("ProgressBarUpdate")->value(), 100);

    // A second download of the same file keeps the first one.
    dlg = Dialog(m_server->Url("/files/setup-2.1.exe"));
    QSignalSpy again(dlg, &QDialog::accepted);
    dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
    QTRY_COMPARE_WITH_TIMEOUT(again.count(), 1, kServiceWaitMs);
    // Sorted by name, the opening bracket comes before the dot.
    QCOMPARE(Files(m_dir->path()), (QStringList{"setup-2.1(1).exe", "setup-2.1.exe"}));
}

void TstLoginVerDlg::addressEndingInSlashSavesAsDownload()
{
    // Neither path yields a usable name, so both downloads are called "download" and the second
    // receives a number.
    for (const QString& path : {QString("/releases/latest/"), QString("/releases/%2E%2E")}) {
        LoginVerDlg* dlg = Dialog(m_server->Url(path));
        QSignalSpy accepted(dlg, &QDialog::accepted);
        dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, kServiceWaitMs);
    }
    QCOMPARE(Files(m_dir->path()), (QStringList{"download", "download(1)"}));
    QVERIFY(Content(m_dir->path() + "/download").startsWith("installer:/releases/"));
    // Nothing was written beside the chosen folder.
    QDir parent(m_dir->path());
    // A name of ".." would lead here, to the parent of the chosen folder.
    parent.cdUp();
    QVERIFY(!parent.exists("download"));
}

void TstLoginVerDlg::serverErrorRemovesFile()
{
    LoginVerDlg* dlg = Dialog(m_server->Url("/missing/setup.exe"));
    // The answer is queued ahead of the click, since the box opens while the test is waiting for
    // its text.
    MyMessagBox::QueueTestAnswer(1);
    QSignalSpy accepted(dlg, &QDialog::accepted);
    dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
    QTRY_COMPARE_WITH_TIMEOUT(MessageText(), QString("Failed to download."), kServiceWaitMs);
    // Checked as soon as the failure text is seen, so the file must be gone by then.
    QVERIFY(Files(m_dir->path()).isEmpty());
    QCOMPARE(accepted.count(), 0);
    // The controls are back in their idle state, so the operator can choose again and retry.
    QVERIFY(dlg->findChild<QPushButton*>("btnPublicNomal")->isEnabled());
    QVERIFY(!dlg->findChild<QPushButton*>("btnCancel")->isHidden());
    QVERIFY(dlg->findChild<QProgressBar*>("ProgressBarUpdate")->isHidden());
}

void TstLoginVerDlg::stopRemovesPartialFile()
{
    LoginVerDlg* dlg = Dialog(m_server->Url("/slow/big-setup.exe"));
    QSignalSpy finished(dlg, &QDialog::finished);
    dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
    const QString partial = m_dir->path() + "/big-setup.exe";
    // Received bytes must reach the disk as they arrive; data held back in memory would keep the
    // size below 1000.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(partial).size(), qint64(1000), kServiceWaitMs);
    // 1000 * 100 / 1000000 is 0.1, which is cut to 0.
    QTRY_COMPARE_WITH_TIMEOUT(dlg->findChild<QProgressBar*>("ProgressBarUpdate")->value(), 0, kServiceWaitMs); // 1000 of 1000000

    MyMessagBox::QueueTestAnswer(1);
    QPushButton* stop = nullptr;
    // The object name does not distinguish the two buttons, so Stop is found by its text.
    for (QPushButton* button : dlg->findChildren<QPushButton*>("btnOk"))
        if (button->text() == "Stop")
            stop = button;
    QVERIFY(stop && !stop->isHidden());
    stop->click();
    // Read without waiting: the stop, the box and the removal all happen within the click.
    QCOMPARE(MessageText(), QString("Failed to download."));
    QVERIFY(!QFile::exists(partial));
    QVERIFY(Files(m_dir->path()).isEmpty());
    QVERIFY(stop->isHidden());
    QVERIFY(dlg->findChild<QPushButton*>("btnPublicNomal")->isEnabled());
    QVERIFY(!dlg->findChild<QPushButton*>("btnCancel")->isHidden());
    QVERIFY(dlg->findChild<QProgressBar*>("ProgressBarUpdate")->isHidden());
    // Stopping returns to the folder choice; the dialog stays.
    QCOMPARE(finished.count(), 0);
}

void TstLoginVerDlg::closingStopsDownload()
{
    LoginVerDlg* dlg = Dialog(m_server->Url("/slow/setup.exe"));
    dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
    // Waits for a partial file, so that closing really has something to remove.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(m_dir->path() + "/setup.exe").size(), qint64(1000), kServiceWaitMs);
    QSignalSpy rejected(dlg, &QDialog::rejected);
    dlg->findChild<QPushButton*>("FrameClose")->click();
    QCOMPARE(rejected.count(), 1);
    QVERIFY(Files(m_dir->path()).isEmpty());
    // No failure box for a download the operator walked away from.
    QCOMPARE(MessageText(), QString());
}

void TstLoginVerDlg::unwritableFolder()
{
    // A path below a regular file can never be written, whoever runs the test.
    const QString plainFile = m_dir->path() + "/not-a-folder";
    {
        QFile file(plainFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Built by hand because Dialog() would choose the writable test folder.
    m_dlg.reset(new LoginVerDlg);
    m_dlg->SetVersionInfo("2.1.0", m_server->Url("/files/setup.exe"), true);
    // The target becomes a file below "not-a-folder", which cannot be opened since that is itself
    // a file.
    LoginVerDlg::QueueTestFolder(plainFile);
    m_dlg->findChild<QPushButton*>("btnPublicNomal")->click();

    MyMessagBox::QueueTestAnswer(1);
    QPushButton* download = m_dlg->findChildren<QPushButton*>("btnOk").value(0);
    download->click();
    QCOMPARE(MessageText(), QString("You have no write permission to the directory. Please choose a different path."));
    // Still idle: no request was sent.
    QVERIFY(!download->isHidden());
    QVERIFY(m_dlg->findChild<QProgressBar*>("ProgressBarUpdate")->isHidden());
    QVERIFY(m_dlg->findChild<QPushButton*>("btnPublicNomal")->isEnabled());
    // Only the file made by this test is left.
    QCOMPARE(Files(m_dir->path()), QStringList{"not-a-folder"});
}

// A file that stops taking data (a full disk) is a failed download, not a short installer.
void TstLoginVerDlg::failedWriteIsNoInstaller()
{
    // The body is 47 bytes, 10 for "installer:" and 37 for the path, well over the limit of 16 set
    // below.
    LoginVerDlg* dlg = Dialog(m_server->Url("/files/setup-with-a-long-name-2.1.exe"));
    QSignalSpy accepted(dlg, &QDialog::accepted);
    MyMessagBox::QueueTestAnswer(1);

    // Files of this process may grow to 16 bytes; the answer is longer.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process. When it is ignored, the write that exceeds the
    // limit returns an error the dialog can handle.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges.
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
    // The result is kept instead of checked at once: a failing QVERIFY returns from the function
    // and would leave the limit and the ignored signal in force for later tests.
    const bool failed = QTest::qWaitFor([] { return MessageText() == "Failed to download."; }, kServiceWaitMs);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    QVERIFY(failed);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(Files(m_dir->path()).isEmpty());
    QVERIFY(TestSite::Logged(3, QString("Write failed [%1/setup-with-a-long-name-2.1.exe]").arg(m_dir->path())));
    QVERIFY(dlg->findChild<QPushButton*>("btnPublicNomal")->isEnabled());
    QVERIFY(dlg->findChild<QProgressBar*>("ProgressBarUpdate")->isHidden());
}

void TstLoginVerDlg::onlyWebAddresses()
{
    // The file exists and can be read, so an empty target means the address was refused, not that
    // its source was missing.
    const QString secret = m_dir->path() + "/secret.txt";
    {
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("secret");
    }
    // A folder of its own, so that secret.txt is not counted among the saved files.
    const QString target = m_dir->path() + "/target";
    QVERIFY(QDir().mkpath(target));
    for (const QString& url :
        {QUrl::fromLocalFile(secret).toString(), QString("qrc:/pic/tab/maintab_mid_sel.png"), QString()}) {
        m_dlg.reset(new LoginVerDlg);
        m_dlg->SetVersionInfo("2.1.0", url, true);
        LoginVerDlg::QueueTestFolder(target);
        m_dlg->findChild<QPushButton*>("btnPublicNomal")->click();
        MyMessagBox::QueueTestAnswer(1);
        m_dlg->findChildren<QPushButton*>("btnOk").value(0)->click();
        QCOMPARE(MessageText(), QString("Failed to download."));
        QVERIFY(Files(target).isEmpty());
        // Without this the next round could pass on the text left by this one.
        MyMessagBox::GetInstance()->SetMessage(2, QString());
    }
}

void TstLoginVerDlg::progress()
{
    LoginVerDlg dlg;
    auto* bar = dlg.findChild<QProgressBar*>("ProgressBarUpdate");
    dlg.downloadProgress(250, 1000);
    QCOMPARE(bar->value(), 25);
    // 299900 / 3000 is 99.97 and is cut to 99, so the bar does not reach 100 before the last byte.
    dlg.downloadProgress(2999, 3000);
    QCOMPARE(bar->value(), 99);
    // A large transfer does not overflow.
    dlg.downloadProgress(3000000000LL, 4000000000LL);
    QCOMPARE(bar->value(), 75);
    // A total of 0 cannot be divided by, so the bar keeps its value and a line is logged.
    dlg.downloadProgress(10, 0);
    QCOMPARE(bar->value(), 75);
    QVERIFY(TestSite::Logged(4, "Total byte is 0"));
}

HALVERN_TEST_MAIN(TstLoginVerDlg)
#include "tst_login_ver_dlg.moc"
} // namespace tst_login_ver_dlg
