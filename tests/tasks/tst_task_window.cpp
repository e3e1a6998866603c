// The task window against the stand-in: download reports make and update rows, the row
// and tool buttons call the library and open local files, the pages switch, and a
// window destroyed with reports still queued frees them.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "download_fixture.h"
#include "download_info_model.h"
#include "live_blocks.h"
#include "rec_download_table_view.h"
#include "record_download_delegate.h"
#include "svc_events.h"
#include "task_window.h"
#include "test_main.h"
#include "ui_task_window.h"

namespace tst_task_window {

using namespace download_test;

namespace {

// The channel that Task puts into its reports; its name appears in the expected notices.
const CHN_ID kChn = MakeChnId(1, 1);

// Receives the URLs the window opens.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must remain a slot
    // called "open" that takes a QUrl.
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// An unknown channel is not reported here. A test that relies on the name first checks that it is
// not empty.
QString ChannelName(CHN_ID chn)
{
    CChannelBean ch;
    CServiceManager::GetInstance()->GetChnInfo(chn, ch);
    return QString::fromStdString(ch.strName);
}

QStringList CallNames(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const SimControl::Call& c : SimControl::Calls())
        for (const char* n : names)
            if (c.name == n)
                out << QString::fromStdString(c.name + " " + c.args);
    return out;
}

// The library calls that the row and tool buttons are expected to make. Reads such as channel
// lookups are left out, so an empty list means none of these four was called.
QStringList TaskCalls()
{
    return CallNames({"BatchTaskStop", "AvRecordDownloadTaskClear", "AvRecordReDownload", "SelectAssignedFile"});
}

} // namespace

class TstTaskWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportsMakeAndUpdateRows();
    void realDownloadStopsResumesAndFinishes();
    void rowButtons_data();
    void rowButtons();
    void revealOfADownloadingRow_data();
    void revealOfADownloadingRow();
    void refusedOpeningIsReported();
    void failedDownloadShowsItsCode();
    void playOfAMissingFileFails();
    void stopDownloadStopsCheckedUnfinishedRows();
    void clearFinishedKeepsUnfinishedRows();
    void stopAllStopsUnfinishedRows();
    void checkAllAfterACheckedRowLeft();
    void showTab_data();
    void showTab();
    void destroyedWithReportsQueued();

private:
    CDownloadTaskBean Task(unsigned id, int state, unsigned progress = 0) const;
    // Raises the reports and waits until the window handled each.
    void Feed(const QList<CDownloadTaskBean>& reports);
    // Rows in these states, top to bottom, with task ids 1, 2, ...
    void MakeRows(const QList<int>& states);
    QStringList NoticesSeen(int count);
    QString Folder() const { return m_dir->path() + "/"; }

    DownloadCase m_case;
    TaskWindow* m_window = nullptr;
    UrlSink m_sink;
    QTemporaryDir* m_dir = nullptr;
    // The nTaskType values of the messages shown; NoticesSeen reads them by the same index as the
    // notice texts.
    QList<int> m_pages;
};

void TstTaskWindow::initTestCase()
{
    UseTestZone();
    UseSmallMediaClips();
}

void TstTaskWindow::init()
{
    m_case.Start();
    // A fresh folder for each test, so a media file exists only if that test, or a real download
    // in it, has written one.
    m_dir = new QTemporaryDir;
    m_pages.clear();
    connect(
        PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pages << msg.nTaskType; });
    // Sends file URLs to the sink instead of the desktop, so opening a file or folder is recorded
    // and starts no program.
    QDesktopServices::setUrlHandler("file", &m_sink, "open");
    m_sink.urls.clear();
    m_window = new TaskWindow(nullptr);
    // Drops the calls made while the window was built.
    SimControl::ClearCalls();
}

// The window goes first, while the handler and the library it uses are still in place. The folder
// is removed last, after the case has stopped and nothing should be writing to it.
void TstTaskWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QDesktopServices::unsetUrlHandler("file");
    m_case.Stop();
    delete m_dir;
}

// Makes a report as the library would send it. Folder() ends in a slash, so folder and file name
// can simply be joined; it is stored in the file system's encoding. The file itself is not created
// here.
CDownloadTaskBean TstTaskWindow::Task(unsigned id, int state, unsigned progress) const
{
    CDownloadTaskBean t;
    t.uTaskId = id;
    t.nTaskId = int(id);
    t.nState = state;
    t.uProgress = progress;
    t.lChnId = kChn;
    t.strFolder = QFile::encodeName(Folder()).toStdString();
    t.strFile = "clip.ts";
    return t;
}

// Reports are handled later through the event loop, so the helper waits for one update_status per
// report, dropped ones included. When the wait fails, the macro returns from this helper and the
// test goes on.
void TstTaskWindow::Feed(const QList<CDownloadTaskBean>& reports)
{
    QSignalSpy handled(m_window, &TaskWindow::update_status);
    for (const CDownloadTaskBean& r : reports)
        SimControl::RaiseDownloadReport(r);
    QTRY_COMPARE_WITH_TIMEOUT(handled.count(), reports.size(), kServiceWaitMs);
}

// A row is made only by a waiting report, so each task first arrives as waiting and is then moved
// to the state asked for. The notices this causes are the caller's to count: one for each new row,
// plus one for each finished, stopped or failed report.
void TstTaskWindow::MakeRows(const QList<int>& states)
{
    QList<CDownloadTaskBean> reports;
    // New rows go on top, so the tasks are reported from the last to the first. Three states give
    // ids 3, 2, 1, and id 1 ends up in row 0.
    for (int i = states.size() - 1; i >= 0; --i)
        reports << Task(unsigned(i + 1), DOWNLOAD_STATE_WAITING);
    for (int i = 0; i < states.size(); ++i)
        if (states.at(i) != DOWNLOAD_STATE_WAITING)
            reports << Task(unsigned(i + 1), states.at(i), 50);
    Feed(reports);
    QCOMPARE(m_window->Rows().size(), states.size());
}

// Waits for the notices to settle, then joins each as "type:page:text". In the expected lists type
// 3 is information and 0 a failure. A missing page reads as 0, because value() gives a default
// when the index is out of range.
QStringList TstTaskWindow::NoticesSeen(int count)
{
    Notices* n = m_case.notices();
    n->Settle(count);
    QStringList out;
    for (int i = 0; i < n->texts.size(); ++i)
        out << QString("%1:%2:%3").arg(n->types.at(i)).arg(m_pages.value(i)).arg(n->texts.at(i));
    return out;
}

void TstTaskWindow::reportsMakeAndUpdateRows()
{
    // Counts over the whole test, apart from the spies inside Feed: 1 + 2 + 1 + 3 + 1 = 8 reports.
    QSignalSpy status(m_window, &TaskWindow::update_status);
    QSignalSpy changed(m_window->DownloadModel(), &QAbstractItemModel::dataChanged);
    const QString name = ChannelName(kChn);
    QVERIFY(!name.isEmpty());
    QVERIFY(!m_window->HasUnfinishedDownload());

    // An update of a task without a row adds nothing; its first waiting report does.
    Feed({Task(5, DOWNLOAD_STATE_RUNNING, 10)});
    QVERIFY(m_window->Rows().isEmpty());
    Feed({Task(5, DOWNLOAD_STATE_WAITING), Task(6, DOWNLOAD_STATE_WAITING)});
    QCOMPARE(m_window->Rows().size(), 2);
    // Task 6 was reported last, so it is row 0 and task 5 is row 1.
    QCOMPARE(m_window->Rows().at(0).bean.uTaskId, 6u);
    QCOMPARE(QString::fromStdString(m_window->Rows().at(1).strChnName), name);
    QVERIFY(m_window->HasUnfinishedDownload());

    changed.clear();
    Feed({Task(5, DOWNLOAD_STATE_RUNNING, 40)});
    QCOMPARE(m_window->Rows().at(1).bean.uProgress, 40u);
    // A progress report announces one change for its row alone, from column 3 to column 5. The
    // other columns need no repaint.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), m_window->DownloadModel()->index(1, 3));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), m_window->DownloadModel()->index(1, 5));

    // Every finished or stopped report gives its notice, repeated ones too.
    Feed({Task(5, DOWNLOAD_STATE_FINISHED, 100), Task(5, DOWNLOAD_STATE_FINISHED, 100),
        Task(6, DOWNLOAD_STATE_STOPPED, 20)});
    // Task 5 is finished and task 6 stopped, and neither counts as unfinished.
    QVERIFY(!m_window->HasUnfinishedDownload());
    // A channel the library does not know gives an empty name.
    CDownloadTaskBean unknown = Task(7, DOWNLOAD_STATE_WAITING);
    unknown.lChnId = MakeChnId(999, 1);
    Feed({unknown});
    QVERIFY(m_window->Rows().at(0).strChnName.empty());
    QVERIFY(m_window->HasUnfinishedDownload());

    const QString created = "3:1:A recording download task is created(%1).";
    // Six notices for eight reports: the dropped report and the progress update give none, and the
    // repeated finish gives a second one.
    QCOMPARE(NoticesSeen(6),
        QStringList({created.arg(name), created.arg(name), "3:1:Recording download(" + name + ") completed.",
            "3:1:Recording download(" + name + ") completed.", "3:1:Recording download(" + name + ") stopped.",
            created.arg(QString())}));
    // One status per handled report, the dropped one included.
    QCOMPARE(status.count(), 8);
}

void TstTaskWindow::realDownloadStopsResumesAndFinishes()
{
    // The download waits until it is stopped.
    SimControl::SetDownloadStep(24 * 3600 * 1000, 50);
    QList<int> states;
    connect(m_window, &TaskWindow::update_status, this, [&] {
        if (!m_window->Rows().isEmpty())
            states << m_window->Rows().at(0).bean.nState;
    });
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(kChn, 1, 18, At(8), At(8, 0, 4), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->Rows().size(), 1, kServiceWaitMs);
    // Kept to show that stopping and resuming go on with the same task and row.
    const unsigned id = m_window->Rows().at(0).bean.uTaskId;
    // Column 5 stops an unfinished row. The row changes only when the library reports the stop,
    // hence the wait.
    m_window->OnBtnOpeartor(0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->Rows().at(0).bean.nState, int(DOWNLOAD_STATE_STOPPED), kServiceWaitMs);

    // The short step must be set before the resume, or the resumed download would wait as long as
    // the first one.
    SimControl::SetDownloadStep(10, 50);
    // The same button as before; on a stopped row it resumes.
    m_window->OnBtnOpeartor(0, 5);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->Rows().at(0).bean.nState, int(DOWNLOAD_STATE_FINISHED), kServiceWaitMs);
    QCOMPARE(m_window->Rows().size(), 1);
    QCOMPARE(m_window->Rows().at(0).bean.uTaskId, id);
    // Waiting, stopped, waiting again after the resume, running, finished. There is no running
    // state before the stop, because the first step never came due.
    QCOMPARE(states, QList<int>({3, 2, 3, 0, 1}));
    const CDownloadTaskBean& done = m_window->Rows().at(0).bean;
    QVERIFY(QFileInfo(QString::fromLocal8Bit((done.strFolder + done.strFile).c_str())).isFile());
    QVERIFY(!m_window->HasUnfinishedDownload());
}

// Each case gives a state and a column, and expects the library calls in order, the URL opened and
// whether the row is gone afterwards. States are written as numbers: 0 downloading, 1 finished, 2
// stopped, 3 waiting, 4 no recording.
void TstTaskWindow::rowButtons_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("url"); // "file", "folder" or none
    QTest::addColumn<bool>("removed");
    const QString stop = "BatchTaskStop 1";
    const QString clear = "AvRecordDownloadTaskClear 1";
    // Ends in a space: rowButtons adds the path, since the temporary folder is known only when the
    // test runs.
    const QString select = "SelectAssignedFile ";
    // The resumed task starts afresh. The row's progress 60 and resume fields 77, 78 and 79 are
    // sent as 0, its state as 3, and the name "cl:ip?.ts" has lost its forbidden characters.
    const QString resume = "AvRecordReDownload task=1 file=clip.ts progress=0 state=3 resume=0,0,0";
    // Column 4: play, on stopped rows only.
    for (int state : {0, 1, 3, 4})
        QTest::addRow("state %d, column 4", state) << state << 4 << QStringList() << QString() << false;
    QTest::newRow("stopped, column 4: play") << 2 << 4 << QStringList() << "file" << false;
    // Column 5: stop, play or resume.
    QTest::newRow("downloading, column 5: stop") << 0 << 5 << QStringList{stop} << QString() << false;
    QTest::newRow("finished, column 5: play") << 1 << 5 << QStringList() << "file" << false;
    QTest::newRow("stopped, column 5: resume") << 2 << 5 << QStringList{resume} << QString() << false;
    QTest::newRow("waiting, column 5: stop") << 3 << 5 << QStringList{stop} << QString() << false;
    QTest::newRow("no recording, column 5") << 4 << 5 << QStringList() << QString() << false;
    // Column 6: reveal the file, or open the folder.
    for (int state : {0, 1, 2})
        QTest::addRow("state %d, column 6: reveal", state) << state << 6 << QStringList{select} << QString() << false;
    // The file exists in these cases too, so it is the state that makes the window open the folder
    // instead of revealing the file.
    for (int state : {3, 4})
        QTest::addRow("state %d, column 6: folder", state) << state << 6 << QStringList() << "folder" << false;
    // Column 7: delete, stopping an unfinished task first.
    for (int state : {0, 3})
        QTest::addRow("state %d, column 7", state) << state << 7 << QStringList{stop, clear} << QString() << true;
    for (int state : {1, 2, 4})
        QTest::addRow("state %d, column 7", state) << state << 7 << QStringList{clear} << QString() << true;
}

void TstTaskWindow::rowButtons()
{
    QFETCH(int, state);
    QFETCH(int, column);
    QFETCH(QStringList, calls);
    QFETCH(QString, url);
    QFETCH(bool, removed);
    // Written for each case, so play and reveal find a file and a case without a URL is due to the
    // state or the column.
    QFile file(Folder() + "clip.ts");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A stopped task's resume fields are cleared and its name cleaned on resume.
    CDownloadTaskBean task = Task(1, state, 60);
    // Values other than 0, so that clearing them on resume can be seen.
    task.lResume1 = 77;
    task.nResume2 = 78;
    task.nResume3 = 79;
    // Limited to the resume case; the other cases play or reveal clip.ts and need the plain name.
    if (state == DOWNLOAD_STATE_STOPPED && column == 5)
        task.strFile = "cl:ip?.ts";
    // The first report makes the row, the second gives it the state under test. In state 3 the
    // second is a repeated waiting report of the same task, which must update the row and not add
    // another, or deleting one row would leave the table not empty.
    Feed({Task(1, DOWNLOAD_STATE_WAITING), task});
    SimControl::ClearCalls();
    for (QString& c : calls)
        if (c.startsWith("SelectAssignedFile"))
            c += QDir::cleanPath(Folder() + "clip.ts");

    // Pressed through the table, as the operator does.
    m_window->show();
    // The cell's position is read from the table, so the window must be laid out and on screen
    // before the click.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    RecDownloadTableView* table = m_window->Form()->tableView_RecDownload;
    const QRect cell = table->visualRect(m_window->DownloadModel()->index(0, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());

    // The order counts: deleting an unfinished row must stop the task before clearing it.
    QCOMPARE(TaskCalls(), calls);
    // The file's path in the library's form; the folder as the row holds it.
    const QString expected = url == "file" ? QDir::cleanPath(Folder() + "clip.ts")
        : url == "folder"                  ? Folder()
                                           : QString();
    // Compares the whole list, so a file opened twice, or opened where nothing is expected, fails
    // as well.
    QCOMPARE(m_sink.urls, expected.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(expected)});
    QCOMPARE(m_window->Rows().isEmpty(), removed);
}

void TstTaskWindow::revealOfADownloadingRow_data()
{
    // Which files exist on disk: part.ts, the name the row holds, and part, the same without its
    // extension.
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("stemThere");
    QTest::addColumn<QString>("revealed"); // empty: the folder is opened
    // Both files exist here, and the full name is preferred.
    QTest::newRow("file") << true << true << "part.ts";
    QTest::newRow("only the name without extension") << false << true << "part";
    QTest::newRow("neither") << false << false << QString();
}

void TstTaskWindow::revealOfADownloadingRow()
{
    QFETCH(bool, fileThere);
    QFETCH(bool, stemThere);
    QFETCH(QString, revealed);
    // Creates the files the case asks for. They stay empty, since only their existence matters.
    for (const QString& name : {QString("part.ts"), QString("part")}) {
        if ((name == "part.ts" && !fileThere) || (name == "part" && !stemThere))
            continue;
        QFile f(Folder() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    CDownloadTaskBean task = Task(1, DOWNLOAD_STATE_WAITING);
    task.strFile = "part.ts";
    CDownloadTaskBean running = task;
    running.nState = DOWNLOAD_STATE_RUNNING;
    Feed({task, running});
    SimControl::ClearCalls();
    m_window->OnBtnOpenFolderAndDel(0, 6);
    // With neither file there is nothing to select, so the window falls back to opening the folder
    // and makes no library call.
    if (revealed.isEmpty()) {
        QVERIFY(TaskCalls().isEmpty());
        QCOMPARE(m_sink.urls, QList<QUrl>{QUrl::fromLocalFile(Folder())});
    } else {
        QCOMPARE(TaskCalls(), QStringList{"SelectAssignedFile " + QDir::cleanPath(Folder() + revealed)});
        QVERIFY(m_sink.urls.isEmpty());
    }
}

void TstTaskWindow::refusedOpeningIsReported()
{
    // Without a handler the offscreen platform opens nothing.
    QDesktopServices::unsetUrlHandler("file");
    // A row without a recording, because its column 6 opens the folder and so goes through the URL
    // handler.
    MakeRows({DOWNLOAD_STATE_NO_RECORD});
    // Lets the notices from making the row arrive and removes them, so the one checked below can
    // only come from the failed opening.
    m_case.notices()->Settle(0);
    m_case.notices()->texts.clear();
    m_case.notices()->types.clear();
    m_window->OnBtnOpenFolderAndDel(0, 6);
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{"Failed to open."});
    QCOMPARE(m_case.notices()->types, QList<int>{1});
}

// A download the library could not finish: a failure notice and the row with the code's
// text, neither play nor resume, and not unfinished.
void TstTaskWindow::failedDownloadShowsItsCode()
{
    CDownloadTaskBean failed = Task(1, DOWNLOAD_STATE_FAILED, 50);
    // The failed report carries no file name, so a play button would have nothing to open.
    failed.strFile.clear();
    // The code whose text, "Not enough disk space.", must appear both in the notice and in the
    // row.
    failed.nResult = 2078;
    Feed({Task(1, DOWNLOAD_STATE_WAITING), failed});
    const QString name = ChannelName(kChn);
    QCOMPARE(NoticesSeen(2),
        QStringList({"3:1:A recording download task is created(" + name + ").",
            "0:1:Recording download(" + name + ") failed: Not enough disk space."}));
    QVERIFY(!m_window->HasUnfinishedDownload());
    const CDownloadTaskRow& row = m_window->Rows().at(0);
    // Column 3 is the state cell: "Failed" on its first line, the code's text on the second, and
    // no progress bar although the report says 50.
    const RecordDownloadDelegate::Cell state = RecordDownloadDelegate::Layout(row, 3, QRect(0, 0, 160, 46), false);
    QCOMPARE(state.text1, QStringLiteral("Failed"));
    QCOMPARE(state.text2, QStringLiteral("Not enough disk space."));
    QVERIFY(!state.bar);
    for (int column : {4, 5})
        QVERIFY(RecordDownloadDelegate::Layout(row, column, QRect(0, 0, 60, 46), false).image.isEmpty());
    // Column 5 has no image on this row, and a press that gets there anyway must do nothing.
    m_window->OnBtnOpeartor(0, 5);
    QVERIFY(TaskCalls().isEmpty());
    QVERIFY(m_sink.urls.isEmpty());
}

// Play on a finished download whose file has gone: the failure is shown, nothing opened.
void TstTaskWindow::playOfAMissingFileFails()
{
    // MakeRows names clip.ts but does not write it, so the finished row points at a missing file.
    MakeRows({DOWNLOAD_STATE_FINISHED});
    // Called only to wait for the two notices, created and completed, before they are cleared.
    NoticesSeen(2);
    m_case.notices()->texts.clear();
    m_case.notices()->types.clear();
    m_window->OnBtnOpeartor(0, 5);
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{"Failed to open."});
    QVERIFY(m_sink.urls.isEmpty());
}

void TstTaskWindow::stopDownloadStopsCheckedUnfinishedRows()
{
    MakeRows({DOWNLOAD_STATE_FINISHED, DOWNLOAD_STATE_WAITING, DOWNLOAD_STATE_RUNNING});
    m_case.notices()->Settle(4); // three created, one completed
    const int before = m_case.notices()->texts.size();
    SimControl::ClearCalls();
    // Despite its name, this button acts on checked rows only. StopAllDownloads is the one that
    // ignores the checks.
    QPushButton* stop = m_window->Form()->pushButtonStopAll;
    stop->click();
    m_case.notices()->Settle(before + 1);
    // With nothing checked the operator is asked to select a record and no task is touched.
    QCOMPARE(m_case.notices()->texts.mid(before), QStringList{"Please select at least one record."});
    QCOMPARE(m_case.notices()->types.last(), 1);
    QVERIFY(TaskCalls().isEmpty());

    DownloadInfoModel* model = m_window->DownloadModel();
    // Checks the finished row 1 and the waiting row 2, and leaves the running row 3 unchecked.
    // Only task 2 is both checked and unfinished, so it alone is stopped.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    stop->click();
    QCOMPARE(TaskCalls(), QStringList{"BatchTaskStop 2"});
    // The checks are cleared after the action, including that of the finished row, which was
    // passed over.
    QVERIFY(model->Ticks().Ids().isEmpty());
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TstTaskWindow::clearFinishedKeepsUnfinishedRows()
{
    MakeRows({DOWNLOAD_STATE_RUNNING, DOWNLOAD_STATE_FINISHED, DOWNLOAD_STATE_STOPPED, DOWNLOAD_STATE_WAITING,
        DOWNLOAD_STATE_NO_RECORD});
    SimControl::ClearCalls();
    QTest::mouseClick(m_window->Form()->pushButton_CleanFinishedTask, Qt::LeftButton);
    // Stopped rows and rows without a recording are cleared along with finished ones; the running
    // task 1 and the waiting task 4 stay.
    QCOMPARE(m_window->Rows().size(), 2);
    QCOMPARE(m_window->Rows().at(0).bean.uTaskId, 1u);
    QCOMPARE(m_window->Rows().at(1).bean.uTaskId, 4u);
    QCOMPARE(m_window->DownloadModel()->rowCount(), 2);
    // The calls run from the bottom row up. Removing a row moves those below it, so going upwards
    // leaves the rows still to be visited in place.
    QCOMPARE(TaskCalls(),
        QStringList({"AvRecordDownloadTaskClear 5", "AvRecordDownloadTaskClear 3", "AvRecordDownloadTaskClear 2"}));
}

void TstTaskWindow::stopAllStopsUnfinishedRows()
{
    MakeRows({DOWNLOAD_STATE_WAITING, DOWNLOAD_STATE_FINISHED, DOWNLOAD_STATE_RUNNING, DOWNLOAD_STATE_STOPPED,
        DOWNLOAD_STATE_NO_RECORD});
    SimControl::ClearCalls();
    m_window->StopAllDownloads();
    // Tasks 1 (waiting) and 3 (running) are stopped from the top down, with nothing checked.
    QCOMPARE(TaskCalls(), QStringList({"BatchTaskStop 1", "BatchTaskStop 3"}));
    // The rows wait for the library's reports.
    QVERIFY(m_window->HasUnfinishedDownload());
}

void TstTaskWindow::checkAllAfterACheckedRowLeft()
{
    MakeRows({DOWNLOAD_STATE_FINISHED, DOWNLOAD_STATE_FINISHED, DOWNLOAD_STATE_FINISHED});
    DownloadInfoModel* model = m_window->DownloadModel();
    m_window->Form()->btn_Check->click();
    QCOMPARE(model->Ticks().Ids().size(), 3);
    // Deleting the row directly: a press on the table would clear the checks first.
    m_window->OnBtnOpenFolderAndDel(1, 7);
    // Checks are held by task id, not by row. Deleting row 1 removes task 2 from them, and task 3
    // keeps its check although it has moved up a row.
    QCOMPARE(model->Ticks().Ids(), (QList<unsigned>{1, 3}));
    // All remaining rows are checked: "√" clears them.
    m_window->Form()->btn_Check->click();
    QVERIFY(model->Ticks().Ids().isEmpty());
}

// Type 2 selects the batch page, number 2. The other types tried, among them -1, lead to the
// download page, number 1.
void TstTaskWindow::showTab_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("-1") << -1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("1") << 1 << 1;
}

void TstTaskWindow::showTab()
{
    QFETCH(int, type);
    QFETCH(int, page);
    m_window->ShowTab(type);
    QCOMPARE(m_window->CurrentTab(), page);
    // ShowTab only chooses the page; showing the window is left to the caller.
    QVERIFY(m_window->isHidden());
    // One page is visible at a time, and the checked page button must agree with it.
    QCOMPARE(m_window->Form()->tab_devmaintenance->isHidden(), page == 1);
    QCOMPARE(m_window->Form()->tab_download->isHidden(), page == 2);
    QCOMPARE(m_window->Form()->btn_Config->isChecked(), page == 2);
    QCOMPARE(m_window->Form()->btn_Download->isChecked(), page == 1);
    // The page buttons do the same.
    m_window->Form()->btn_Config->click();
    QCOMPARE(m_window->CurrentTab(), 2);
    m_window->Form()->btn_Download->click();
    QCOMPARE(m_window->CurrentTab(), 1);
}

void TstTaskWindow::destroyedWithReportsQueued()
{
    const int reports = 1000;
    // Taken while the window is attached, to show below that destroying it removes exactly one
    // observer.
    const int attached = SimControl::AttachedCount(15);
    // Counts live blocks of the size of an event bean, which is how copies still held in the queue
    // are found.
    LiveBlocks::Watch(sizeof(CEventBean));
    // Each round raises three reports the window takes and two it must ignore. No event loop runs
    // in between, so the copies pile up: 3 × 1000 = 3000.
    for (int i = 0; i < reports; ++i) {
        SimControl::RaiseDownloadReport(Task(unsigned(i + 1), DOWNLOAD_STATE_WAITING));
        SimControl::RaiseBatchStart(i + 1, {MakeChnId(1, 1), MakeChnId(2, 1)});
        SimControl::RaiseBatchResult(i + 1, MakeChnId(1, 1), 0);
        // Another sub-kind and another type are dropped without a copy left behind.
        SimControl::RaiseEvent(SvcEvent::Tasks::kGroup, SvcEvent::Tasks::kTask, i, 0, 9);
        SimControl::RaiseEvent(SvcEvent::Tasks::kGroup, SvcEvent::Tasks::kTask + 1, i, 0, 1);
    }
    // Every report reached Update and waits in the queue; none is handled yet.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Shows that the copies are still waiting. Had the window handled them already, the test would
    // prove nothing about its destruction.
    QVERIFY(m_window->Rows().isEmpty());
    delete m_window;
    m_window = nullptr;
    QCOMPARE(SimControl::AttachedCount(15), attached - 1);
    // Delivers what is still posted after the window is gone, so a leftover event aimed at it
    // would show up here.
    QCoreApplication::sendPostedEvents();
    // Three copies a report, each freed with the window.
    const int left = LiveBlocks::Stop();
    // The limit is 100 blocks against the 3000 copies made. It leaves room for unrelated blocks of
    // the same size, while even one lost copy for each round, 1000 in all, would fail.
    QVERIFY2(left < reports / 10, qPrintable(QString("%1 blocks left").arg(left)));
}

// As with UrlSink, the test class has Q_OBJECT in a .cpp file, so the moc output is included after
// both.
HALVERN_TEST_MAIN(TstTaskWindow)
#include "tst_task_window.moc"
} // namespace tst_task_window
