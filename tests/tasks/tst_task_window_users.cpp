// The task window's downloads belong to the user who started them: ended by the session,
// the account or a right (changed by a second program on the same data folder), they say
// why, in their rows and in one notice; a resume without the right is refused with its
// text; the next user starts with his own tasks and notices, the same user finds his
// again. The second program is this one started again in its helper mode.
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "notices.h"
#include "record_download_delegate.h"
#include "second_program.h"
#include "task_window.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_task_window_users {

namespace {

const CHN_ID kFirst = MakeChnId(1, 1);
const CHN_ID kSecond = MakeChnId(1, 2);
const int kNotLoggedIn = 2023;
const int kNoRight = 2026;
const int kPasswordChanged = 5005;
const int kAccountDeleted = 5006;
// Helper mode: <store> <statement>, run on the store; prints "ok" or the error.
const char* const kExecSql = "--exec-sql";

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

bool ExecElsewhere(const QString& home, const QString& sql)
{
    return SecondProgram::Run({QString::fromLatin1(kExecSql), SimControl::StorePath(), sql}, home) == QStringList{"ok"};
}

QString ChannelName(CHN_ID chn)
{
    CChannelBean ch;
    Svc()->GetChnInfo(chn, ch);
    return QString::fromStdString(ch.strName);
}

QString CodeText(int code) { return TxtErrCode::GetInstance()->GetErrorText(code); }

// What the row shows under its channel name.
QString SecondLine(const CDownloadTaskRow& row)
{
    return RecordDownloadDelegate::Layout(row, 1, QRect(0, 0, 350, 46), false).text2;
}

QString UserKey(const char* name) { return QStringLiteral("127.0.0.1_") + QLatin1String(name); }

} // namespace

class TstTaskWindowUsers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stoppedDownloadsSayWhy_data();
    void stoppedDownloadsSayWhy();
    void nextUserStartsWithHisOwnTasks();

private:
    // manager1 downloads both channels; the downloads run until something stops them.
    void StartTwoDownloads();

    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
    TaskWindow* m_window = nullptr;
    QStringList m_shown;  // the notices' whole texts
};

void TstTaskWindowUsers::init()
{
    UseSmallMediaClips();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_site->Logout();
    m_notices = new Notices;
    m_shown.clear();
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& msg) { m_shown << msg.strWholeText; });
    m_window = new TaskWindow(nullptr);
}

void TstTaskWindowUsers::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_notices;
    m_notices = nullptr;
    SimControl::EndDownloads();
    delete m_site;
    m_site = nullptr;
}

void TstTaskWindowUsers::StartTwoDownloads()
{
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    m_window->SetUser(UserKey("manager1"));
    for (CHN_ID chn : {kFirst, kSecond})
        QVERIFY(SimControl::SetRecordings(chn, 1, 0, 2000000000, {{1700000000, 1700003600, 0}}));
    SimControl::SetDownloadStep(24 * 3600 * 1000, 50);
    QCOMPARE(Svc()->AvRecordStartDownload(kFirst, 1, 18, 1700000000, 1700000004, 1), 0);
    QCOMPARE(Svc()->AvRecordStartDownload(kSecond, 1, 18, 1700000000, 1700000004, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->Rows().size(), 2, kServiceWaitMs);
    QVERIFY(m_window->HasUnfinishedDownload());
}

void TstTaskWindowUsers::stoppedDownloadsSayWhy_data()
{
    QTest::addColumn<QString>("change");  // a statement of the second program; empty: a logout here
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("resumeRefused");
    // manager1 (an administrator: the lists exclude) loses the download right of both channels.
    QTest::newRow("download right withdrawn elsewhere")
        << QStringLiteral("UPDATE users SET res_ids = '{\"38\":[\"%1\",\"%2\"]}' WHERE name = 'manager1'")
               .arg(kFirst)
               .arg(kSecond)
        << kNoRight << kNoRight;
    QTest::newRow("account deleted elsewhere")
        << "DELETE FROM users WHERE name = 'manager1'" << kAccountDeleted << kNotLoggedIn;
    QTest::newRow("password changed elsewhere")
        << "UPDATE users SET pwhash = (SELECT pwhash FROM users WHERE name = 'admin') WHERE name = 'manager1'"
        << kPasswordChanged << kNotLoggedIn;
    QTest::newRow("logout") << QString() << kNotLoggedIn << kNotLoggedIn;
}

// Both rows end stopped with the reason's text in place of the file, and one notice
// names both channels and the reason, with no creation notice after it; a resume is
// refused with its own text.
void TstTaskWindowUsers::stoppedDownloadsSayWhy()
{
    QFETCH(QString, change);
    QFETCH(int, reason);
    QFETCH(int, resumeRefused);
    // The notices of the downloads' start stay: one on screen, one waiting.
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetIntervalForTest(kServiceWaitMs * 10);
    StartTwoDownloads();
    const QString first = ChannelName(kFirst);
    const QString second = ChannelName(kSecond);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(pop->QueuedCount(), 1, kServiceWaitMs);
    if (change.isEmpty())
        QCOMPARE(Svc()->SessionLogout(), 0);
    else
        QVERIFY(ExecElsewhere(m_site->Path(), change));

    QTRY_VERIFY_WITH_TIMEOUT(!m_window->HasUnfinishedDownload(), kServiceWaitMs);
    for (const CDownloadTaskRow& row : m_window->Rows()) {
        QCOMPARE(row.bean.nState, int(DOWNLOAD_STATE_STOPPED));
        QCOMPARE(row.bean.nResult, reason);
        QCOMPARE(SecondLine(row), CodeText(reason));
    }
    // The stop is told at once; the creation notice still waiting for a stopped task goes.
    QTRY_COMPARE_WITH_TIMEOUT(m_shown.filter(QStringLiteral("stopped")).size(), 1, kServiceWaitMs);
    QCOMPARE(pop->QueuedCount(), 0);
    pop->SetIntervalForTest(1);
    m_notices->Settle(2);
    const QStringList stops = m_shown.filter(QStringLiteral("stopped"));
    QCOMPARE(stops.size(), 1);
    QVERIFY2(stops.front().contains(first) && stops.front().contains(second) && stops.front().contains(CodeText(reason)),
        qPrintable(stops.front()));
    QCOMPARE(m_shown, (QStringList{QStringLiteral("A recording download task is created(%1).").arg(first), stops.front()}));

    // Said at once, ahead of a notice still waiting.
    pop->SetIntervalForTest(kServiceWaitMs * 10);
    pop->ShowMsg(PopMsg(1, QStringLiteral("on screen")));
    pop->ShowMsg(PopMsg(1, QStringLiteral("waiting")));
    const int waiting = pop->QueuedCount();
    QVERIFY(waiting > 0);
    m_window->OnBtnOpeartor(0, 5);
    QCOMPARE(m_shown.last(), CodeText(resumeRefused));
    QCOMPARE(pop->QueuedCount(), waiting);
    QCOMPARE(m_notices->types.last(), 0);
    QCOMPARE(m_window->Rows().at(0).bean.nState, int(DOWNLOAD_STATE_STOPPED));
}

// manager1's account is deleted by the second program while his downloads run and his
// notices wait; admin, next on this client, finds no task of his and none of his notices,
// starts his own; each user's tasks, followed while another is shown, come back to him.
void TstTaskWindowUsers::nextUserStartsWithHisOwnTasks()
{
    StartTwoDownloads();
    // The notices stay on screen and in the queue until something moves them.
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetIntervalForTest(kServiceWaitMs * 10);
    QCOMPARE(Svc()->AvRecordStartDownload(kFirst, 1, 18, 1700000010, 1700000014, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->Rows().size(), 3, kServiceWaitMs);
    QVERIFY(ExecElsewhere(m_site->Path(), "DELETE FROM users WHERE name = 'manager1'"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->HasUnfinishedDownload(), kServiceWaitMs);
    // The stopped tasks' notices wait no more; a batch's notice of his does.
    SimControl::RaiseBatchStart(9, {});
    QTRY_VERIFY_WITH_TIMEOUT(pop->QueuedCount() > 0, kServiceWaitMs);

    QCOMPARE(m_site->Login(), 0);
    m_window->SetUser(UserKey("admin"));
    QVERIFY(m_window->Rows().isEmpty());
    QVERIFY(!m_window->HasUnfinishedDownload());
    QCOMPARE(pop->QueuedCount(), 0);
    QVERIFY(pop->isHidden());
    QCOMPARE(Svc()->AvRecordStartDownload(kSecond, 1, 18, 1700000020, 1700000024, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->Rows().size(), 1, kServiceWaitMs);
    const unsigned adminTask = m_window->Rows().at(0).bean.uTaskId;
    // The same user again: his tasks stay.
    m_window->SetUser(UserKey("admin"));
    QCOMPARE(m_window->Rows().size(), 1);

    // admin's session ends; its report comes after the switch back to manager1.
    QSignalSpy handled(m_window, &TaskWindow::update_status);
    QCOMPARE(Svc()->SessionLogout(), 0);
    m_window->SetUser(UserKey("manager1"));
    handled.clear();
    QCOMPARE(m_window->Rows().size(), 3);
    for (const CDownloadTaskRow& row : m_window->Rows()) {
        QVERIFY(row.bean.uTaskId != adminTask);
        QCOMPARE(row.bean.nState, int(DOWNLOAD_STATE_STOPPED));
        QCOMPARE(row.bean.nResult, kAccountDeleted);
    }
    QTRY_VERIFY_WITH_TIMEOUT(handled.count() > 0, kServiceWaitMs);
    QVERIFY(m_window->Rows().size() == 3 && !m_window->HasUnfinishedDownload());
    m_window->SetUser(UserKey("admin"));
    QCOMPARE(m_window->Rows().size(), 1);
    QCOMPARE(m_window->Rows().at(0).bean.uTaskId, adminTask);
    QCOMPARE(m_window->Rows().at(0).bean.nState, int(DOWNLOAD_STATE_STOPPED));
    QCOMPARE(m_window->Rows().at(0).bean.nResult, kNotLoggedIn);
}

static int RunTaskWindowUsers(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], kExecSql) == 0) {
        QCoreApplication app(argc, argv);
        return ExecStoreSql(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
    }
    QApplication app(argc, argv);
    TstTaskWindowUsers test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
HALVERN_TEST_RUN(RunTaskWindowUsers)

#include "tst_task_window_users.moc"
} // namespace tst_task_window_users
