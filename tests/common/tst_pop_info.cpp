// Notices: the queue on screen, the history, icons and links, batch results and
// placement.
#include <QAbstractItemModelTester>
#include <QDesktopWidget>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "pop_info.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_pop_info {

namespace {

// Display time in milliseconds for the tests that wait for notices to change. Those tests must set
// it after init(), which makes a new PopInfo.
const int kInterval = 150;

// A copy of what already_show_msg carried, with at in milliseconds since Collect() started the
// clock.
struct Shown {
    int type;
    QString text;
    qint64 at;
};

// Looks the button up in the current instance each time, because a pointer kept from before
// ReleaseInstance() would be stale. Gives null if no child has the name.
QPushButton* Button(const char* name)
{
    return PopInfo::GetInstance()->findChild<QPushButton*>(name);
}

// The message label (the time label carries the same object name).
QLabel* MessageLabel()
{
    for (QLabel* label : PopInfo::GetInstance()->findChildren<QLabel*>("Infolabel"))
        if (label->wordWrap())
            return label;
    return nullptr;
}

// Reads the cells through the view's model from the top row down, so the list comes out in the
// order the operator sees, newest notice first.
QStringList HistoryColumn(PopInfoList& history, int column)
{
    QAbstractItemModel* model = history.findChild<QTableView*>("tableView")->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

} // namespace

// Drives the one PopInfo instance through its public calls and its buttons, and records each
// already_show_msg in m_shown with its time. Since the instance is shared, init() replaces it
// before each test, so no queue, timer or interval carries over.
class TstPopInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void formContract();
    void withoutMainWindowNoticeIsDropped();
    void noticesShowInTurn();
    void nextShowsTheFollowingNoticeAtOnce();
    void closeMovesWaitingNoticesToHistory();
    void iconsAndLinks_data();
    void iconsAndLinks();
    void linkOpensFolderOrTask();
    void batchResult();
    void placement_data();
    void placement();
    void placedAtMainWindowScreenCorner();
    void keepsOffTheUsedControl_data();
    void keepsOffTheUsedControl();
    void linkNoticeStaysUntilUsed();
    void noticeTextAndTime();
    void historyIsNeverSorted();
    void longestTextsShowWhole();
    void longWordsWrapInside_data();
    void longWordsWrapInside();

private:
    void Collect();

    TestSite* m_site = nullptr;
    QWidget* m_mainWindow = nullptr;
    QList<Shown> m_shown;
    QElapsedTimer m_clock;
};

void TstPopInfo::initTestCase()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_mainWindow = new QWidget;
    m_mainWindow->show();
}

// The singletons go first, while the main window that PopInfo was given and the test site still
// exist.
void TstPopInfo::cleanupTestCase()
{
    PopInfo::ReleaseInstance();
    TxtErrCode::ReleaseInstance();
    delete m_mainWindow;
    delete m_site;
}

// The order matters: the new instance needs a main window before it shows anything, and Collect()
// must connect to this instance, not the released one. Two tests also call this themselves after
// changing the style sheet, to get widgets built under it.
void TstPopInfo::init()
{
    PopInfo::ReleaseInstance();
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetMainFrame(m_mainWindow, QApplication::desktop()->availableGeometry(m_mainWindow).width());
    SimControl::ClearLog();
    SimControl::ClearCalls();
    Collect();
}

// Call this once for each new instance; a second connection to the same one would record each
// notice twice.
void TstPopInfo::Collect()
{
    m_shown.clear();
    m_clock.start();
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) {
        m_shown << Shown{msg.nType, msg.strText, m_clock.elapsed()};
    });
}

void TstPopInfo::formContract()
{
    PopInfo* pop = PopInfo::GetInstance();
    QCOMPARE(pop->objectName(), QString("PopInfo"));
    QVERIFY(!pop->parent());
    QCOMPARE(pop->windowFlags(),
        Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QVERIFY(pop->testAttribute(Qt::WA_TranslucentBackground));
    // Both the message label and the time label must carry this name, which is why MessageLabel()
    // has to choose between them.
    QCOMPARE(pop->findChildren<QLabel*>("Infolabel").size(), 2);
    QVERIFY(pop->findChild<QFrame*>("InfoBody"));
    for (const char* name : {"PopFrameClosed", "CommandLinkBtn", "btnStep", "btnOk", "icon"})
        QVERIFY2(Button(name), name);
    QCOMPARE(Button("btnStep")->text(), QString("Next"));
    QCOMPARE(Button("btnOk")->text(), QString("History"));
    QCOMPARE(Button("icon")->size(), QSize(32, 32));
    QVERIFY(pop->isHidden());
}

void TstPopInfo::withoutMainWindowNoticeIsDropped()
{
    // Discards the instance that init() gave a main window, so this one has none, and Collect()
    // connects again.
    PopInfo::ReleaseInstance();
    Collect();
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, "Saved."));
    QVERIFY(TestSite::Logged(4, "pMainFrame is null"));
    QVERIFY(PopInfo::GetInstance()->isHidden());
    QVERIFY(m_shown.isEmpty());
    // Once a main window is known the next notice shows.
    PopInfo::GetInstance()->SetMainFrame(m_mainWindow, 800);
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, "Saved again."));
    // Exactly one: the notice refused earlier was dropped, not queued, so it does not come up once
    // the window is known.
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].text, QString("Saved again."));
}

void TstPopInfo::noticesShowInTurn()
{
    // Created before the notices are sent, and after init() has renewed PopInfo, so that it is
    // there to take them in.
    PopInfoList history(nullptr);
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetIntervalForTest(kInterval);
    // Before the first showing: its timer starts later, whenever the first showing is seen.
    const qint64 start = m_clock.elapsed();
    pop->ShowMsg(PopMsg(1, "one"));
    pop->ShowMsg(PopMsg(0, "two"));
    pop->ShowMsg(PopMsg(1, "three"));
    QVERIFY(pop->isVisible());
    // Only the first is up; the other two wait, which is why Next is enabled just below.
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(MessageLabel()->text(), QString("one"));
    QVERIFY(Button("btnStep")->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(m_shown.size(), 2, kServiceWaitMs);
    QCOMPARE(MessageLabel()->text(), QString("two"));
    QVERIFY(Button("btnStep")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(m_shown.size(), 3, kServiceWaitMs);
    QVERIFY(!Button("btnStep")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(pop->isHidden(), kServiceWaitMs);
    const qint64 hiddenAt = m_clock.elapsed();

    // One interval each, counted from the first showing (the timer repeats; its
    // precision is coarse, 5 %), which came after start.
    const int slack = kInterval / 10;
    // The slack is 150 / 10 = 15 ms, so the three checks ask for at least 135, 285 and 435 ms.
    // They set lower bounds only, so a slow machine does not fail them.
    QVERIFY(m_shown[1].at - start >= kInterval - slack);
    QVERIFY(m_shown[2].at - start >= 2 * kInterval - slack);
    QVERIFY(hiddenAt - start >= 3 * kInterval - slack);
    QCOMPARE(HistoryColumn(history, 2), (QStringList{"three", "two", "one"}));
    QCOMPARE(HistoryColumn(history, 0), (QStringList{"Message", "Alarm", "Message"}));
}

void TstPopInfo::nextShowsTheFollowingNoticeAtOnce()
{
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetIntervalForTest(kInterval);
    pop->ShowMsg(PopMsg(1, "first"));
    // A notice arriving while one is up only enables Next.
    QVERIFY(!Button("btnStep")->isEnabled());
    pop->ShowMsg(PopMsg(1, "second"));
    QVERIFY(Button("btnStep")->isEnabled());
    QCOMPARE(m_shown.size(), 1);
    Button("btnStep")->click();
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(MessageLabel()->text(), QString("second"));
    QVERIFY(!Button("btnStep")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(pop->isHidden(), kServiceWaitMs);
    // Next must give the second notice a full display time of its own, at least 135 ms. Without a
    // timer restart it would get only what was left of the first one's time.
    QVERIFY(m_clock.elapsed() - m_shown[1].at >= kInterval - kInterval / 10);

    QSignalSpy history(pop, &PopInfo::show_history);
    pop->ShowMsg(PopMsg(1, "third"));
    Button("btnOk")->click();
    QCOMPARE(history.count(), 1);
    // Asking for the history does not close the notice that is up.
    QVERIFY(pop->isVisible());
}

void TstPopInfo::closeMovesWaitingNoticesToHistory()
{
    PopInfoList history(nullptr);
    PopInfo* pop = PopInfo::GetInstance();
    pop->ShowMsg(PopMsg(1, "shown"));
    pop->ShowMsg(PopMsg(1, "waiting 1"));
    pop->ShowMsg(PopMsg(0, "waiting 2"));
    Button("PopFrameClosed")->click();
    QVERIFY(pop->isHidden());
    QCOMPARE(HistoryColumn(history, 2), (QStringList{"waiting 2", "waiting 1", "shown"}));
    // The timer is stopped: nothing more is shown.
    pop->SetIntervalForTest(10);
    RunTimersDueWithin(50);
    // Closing announces the two waiting notices as well, which is how they reach the history
    // without having been on screen. The count therefore goes from one to three at the close and
    // must stay there.
    QCOMPARE(m_shown.size(), 3);
    QVERIFY(pop->isHidden());

    // The next notice opens the window again with only itself.
    pop->ShowMsg(PopMsg(1, "later"));
    QVERIFY(pop->isVisible());
    QCOMPARE(MessageLabel()->text(), QString("later"));
    QVERIFY(!Button("btnStep")->isEnabled());
}

void TstPopInfo::iconsAndLinks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("typeCell");
    QTest::newRow("failure") << 0 << "msg_alarm" << QString() << "Alarm";
    QTest::newRow("information") << 1 << "msg_info" << QString() << "Message";
    QTest::newRow("saved file") << 2 << "msg_info"
                                << "Open Folder"
                                << "Message";
    QTest::newRow("task") << 3 << "msg_info"
                          << "View Task"
                          << "Message";
    // A type outside 0 to 3 still shows, with the information icon and no link, but its type cell
    // in the history stays empty.
    QTest::newRow("unknown type") << 7 << "msg_info" << QString() << "";
}

void TstPopInfo::iconsAndLinks()
{
    QFETCH(int, type);
    QFETCH(QString, icon);
    QFETCH(QString, link);
    QFETCH(QString, typeCell);
    PopInfoList history(nullptr);
    // Folder, task type and file are filled in for all rows, so whether a link appears depends on
    // the type alone.
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, "notice", "/data/export", 1, "/data/export/a.csv"));
    QCOMPARE(Button("icon")->styleSheet(),
        QString("QPushButton{background-image: url(:/pic/status/%1.png);border: 0px;}").arg(icon));
    // A style sheet naming a missing picture would only leave the button blank, so the picture
    // itself is loaded as well.
    QVERIFY(!QPixmap(QString(":/pic/status/%1.png").arg(icon)).isNull());
    QPushButton* linkBtn = Button("CommandLinkBtn");
    QCOMPARE(linkBtn->isVisible(), !link.isEmpty());
    if (!link.isEmpty())
        QCOMPARE(linkBtn->text(), link);
    QCOMPARE(HistoryColumn(history, 0), QStringList{typeCell});
}

void TstPopInfo::linkOpensFolderOrTask()
{
    PopInfo* pop = PopInfo::GetInstance();
    QSignalSpy task(pop, &PopInfo::show_task);
    pop->ShowMsg(PopMsg(2, "Saved.", "/data/pictures", -1, "/data/pictures/snap 1.jpg"));
    Button("CommandLinkBtn")->click();
    QCOMPARE(task.count(), 0);
    auto calls = SimControl::CallsOf("SelectAssignedFile");
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(QString::fromStdString(calls[0].args), QString("/data/pictures/snap 1.jpg"));

    // A later notice without a link hides it but keeps what it opens.
    pop->ShowMsg(PopMsg(1, "Plain."));
    // The link notice is still up, so the plain one is queued and Next is needed to bring it
    // forward.
    Button("btnStep")->click();
    QVERIFY(!Button("CommandLinkBtn")->isVisible());
    // The slot is called directly because the button is hidden now. It still opens the file of the
    // earlier notice, hence a second call below.
    pop->on_btnOpen_clicked();
    QCOMPARE(int(SimControl::CallsOf("SelectAssignedFile").size()), 2);

    pop->ShowMsg(PopMsg(3, "Downloading.", "", 1, ""));
    Button("btnStep")->click();
    Button("CommandLinkBtn")->click();
    QCOMPARE(task.count(), 1);
    QCOMPARE(task.at(0).at(0).toInt(), 1);

    // A saved-file notice without folder acts as a task link.
    pop->ShowMsg(PopMsg(2, "Exported."));
    Button("btnStep")->click();
    Button("CommandLinkBtn")->click();
    QCOMPARE(task.count(), 2);
    // Without a folder there is nothing to open, so the link asks for the task instead, with the
    // default task type -1. The file call count stays at 2.
    QCOMPARE(task.at(1).at(0).toInt(), -1);
    QCOMPARE(int(SimControl::CallsOf("SelectAssignedFile").size()), 2);
}

void TstPopInfo::batchResult()
{
    PopInfo* pop = PopInfo::GetInstance();
    // The second value of a result is its error code, 0 for success. The flag passed along decides
    // whether a batch without failures is announced; one with a failure shows even with false.
    const std::list<CBatchTaskResult> allGood{{1, 0}, {2, 0}};
    pop->ShowBatchResult(allGood, false);
    QVERIFY(pop->isHidden());
    QVERIFY(m_shown.isEmpty());

    pop->ShowBatchResult(allGood, true);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].type, 1);
    QCOMPARE(m_shown[0].text, QString("Operation succeeded."));

    const std::list<CBatchTaskResult> oneFailed{{1, 0}, {2, 5000}, {3, 0}};
    pop->ShowBatchResult(oneFailed, false);
    Button("btnStep")->click();
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown[1].type, 0);
    // Of the codes 0, 5000 and 0, two are zero and one is not, which gives the counts and turns
    // the notice into type 0.
    QCOMPARE(m_shown[1].text, QString("Result: 2 succeeded, 1 failed."));
}

void TstPopInfo::placement_data()
{
    QTest::addColumn<QRect>("avail");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("expected");
    const QRect primary(0, 0, 1920, 1040);
    // The notice sits in the lower right corner of the free area: 1920 - 324 = 1596 and 1040 - 171
    // = 869.
    QTest::newRow("pointer on the main screen") << primary << 1920 << QPoint(1000, 10) << QPoint(1596, 869);
    // A pointer beyond the main screen moves the notice one screen width to the right: 1596 + 1920
    // = 3516, at the same height.
    QTest::newRow("pointer on the screen to the right") << primary << 1920 << QPoint(2500, 10) << QPoint(3516, 869);
    // x 1920 still counts as the main screen; the move starts only past that edge.
    QTest::newRow("pointer at the right edge") << primary << 1920 << QPoint(1920, 10) << QPoint(1596, 869);
    // The area begins at x 1920, so its right edge is 3200 and a pointer at 3100 is still on it.
    // Comparing the pointer with the width 1280 alone would wrongly move the notice. Expected:
    // (2876, 853).
    QTest::newRow("main screen not at x 0")
        << QRect(1920, 30, 1280, 994) << 1280 << QPoint(3100, 10) << QPoint(1920 + 1280 - 324, 30 + 994 - 171);
}

void TstPopInfo::placement()
{
    QFETCH(QRect, avail);
    QFETCH(int, screenWidth);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, expected);
    QCOMPARE(PopInfo::PlaceOnScreen(avail, screenWidth, cursor, QSize(324, 171)), expected);
}

void TstPopInfo::placedAtMainWindowScreenCorner()
{
    PopInfo* pop = PopInfo::GetInstance();
    const QRect avail = QApplication::desktop()->availableGeometry(m_mainWindow);
    pop->ShowMsg(PopMsg(1, "Corner."));
    // The expected place is worked out again on each try from the pointer's current position, so a
    // pointer that moves meanwhile does not break the test.
    QTRY_COMPARE_WITH_TIMEOUT(pop->pos(), PopInfo::PlaceOnScreen(avail, avail.width(), QCursor::pos(), pop->size()), kServiceWaitMs);
    QCOMPARE(pop->size(), QSize(324, 171));
}

void TstPopInfo::keepsOffTheUsedControl_data()
{
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QPoint>("expected");
    // The notice's corner place on a 1920 x 1040 area: (1596, 869), 324 x 171.
    QTest::newRow("no control") << QRect() << QPoint(1596, 869);
    QTest::newRow("control elsewhere") << QRect(100, 900, 80, 30) << QPoint(1596, 869);
    // The button spans y 990 to 1019, inside the notice. Moving up leaves a gap of 8: 990 - 8 -
    // 171 = 811, with x unchanged.
    QTest::newRow("Save button under it: above") << QRect(1700, 990, 80, 30) << QPoint(1596, 990 - 8 - 171);
    // The control covers y 860 to 869 and the notice starts at 869, so they share a single row of
    // pixels. That already counts as covering and moves the notice up to 681.
    QTest::newRow("touching its top edge") << QRect(1596, 860, 80, 10) << QPoint(1596, 860 - 8 - 171);
    // Above would need y 100 - 8 - 171 = -79, off the screen, so the notice goes left instead:
    // 1650 - 8 - 324 = 1318.
    QTest::newRow("tall control: to its left") << QRect(1650, 100, 200, 900) << QPoint(1650 - 8 - 324, 869);
    // Above gives y -79 and left gives x -322, both outside the area, so the notice keeps its
    // corner although it covers the control.
    QTest::newRow("neither fits: kept") << QRect(10, 100, 1900, 900) << QPoint(1596, 869);
}

void TstPopInfo::keepsOffTheUsedControl()
{
    QFETCH(QRect, control);
    QFETCH(QPoint, expected);
    const QRect avail(0, 0, 1920, 1040);
    const QSize size(324, 171);
    const QPoint place = PopInfo::PlaceOnScreen(avail, 1920, QPoint(10, 10), size);
    QCOMPARE(PopInfo::AvoidControl(place, size, control, avail), expected);
}

void TstPopInfo::linkNoticeStaysUntilUsed()
{
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetIntervalForTest(kInterval);
    pop->ShowMsg(PopMsg(3, "Downloading.", "", 1, ""));
    // Three display times pass, long enough for a plain notice to have gone, yet this one must
    // remain.
    RunTimersDueWithin(3 * kInterval);
    QVERIFY(pop->isVisible());
    QCOMPARE(MessageLabel()->text(), QString("Downloading."));
    QVERIFY(Button("CommandLinkBtn")->isVisible());
    QVERIFY(pop->HoldsLink());
    // Used: it goes as plain notices go.
    Button("CommandLinkBtn")->click();
    // Using the link ends the hold but does not hide the notice at once; the normal display time
    // does that.
    QVERIFY(!pop->HoldsLink());
    QTRY_VERIFY_WITH_TIMEOUT(pop->isHidden(), kServiceWaitMs);
    // Closed: a link notice goes at once.
    pop->ShowMsg(PopMsg(2, "Saved.", "/data", -1, "/data/a.jpg"));
    RunTimersDueWithin(2 * kInterval);
    QVERIFY(pop->isVisible());
    QVERIFY(pop->HoldsLink());
    Button("PopFrameClosed")->click();
    QVERIFY(pop->isHidden());
    QVERIFY(!pop->HoldsLink());
    // A later notice waits one display time behind it, then comes: none is held back.
    pop->ShowMsg(PopMsg(3, "Downloading.", "", 1, ""));
    RunTimersDueWithin(3 * kInterval);
    QVERIFY(pop->HoldsLink());
    pop->ShowMsg(PopMsg(0, "Failed to save."));
    QCOMPARE(pop->QueuedCount(), 1);
    QVERIFY(Button("btnStep")->isEnabled());
    QCOMPARE(MessageLabel()->text(), QString("Downloading."));
    // The hold ends as soon as another notice waits, though the link notice is still the one on
    // screen. Otherwise the failure message would never get its turn.
    QVERIFY(!pop->HoldsLink());
    QTRY_COMPARE_WITH_TIMEOUT(MessageLabel()->text(), QString("Failed to save."), kServiceWaitMs);
    QCOMPARE(pop->QueuedCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pop->isHidden(), kServiceWaitMs);
    // Link notices in a row: each in its time, the last one stays.
    pop->ShowMsg(PopMsg(3, "First.", "", 1, ""));
    pop->ShowMsg(PopMsg(3, "Second.", "", 1, ""));
    pop->ShowMsg(PopMsg(3, "Third.", "", 1, ""));
    QTRY_COMPARE_WITH_TIMEOUT(MessageLabel()->text(), QString("Third."), kServiceWaitMs);
    // The first two links gave way because something waited behind them. Nothing follows the
    // third, so it outlasts three more display times.
    RunTimersDueWithin(3 * kInterval);
    QVERIFY(pop->HoldsLink());
    QCOMPARE(MessageLabel()->text(), QString("Third."));
}

void TstPopInfo::noticeTextAndTime()
{
    const QString longText = QString("Recording saved to a folder with a rather long name. ").repeated(10);
    const PopMsg msg(1, longText);
    // The text is shortened to at most 720 pixels in the application font and ends in an ellipsis
    // (U+2026); a short text stays as it is.
    QVERIFY(msg.strText.endsWith(QChar(0x2026)));
    QVERIFY(QApplication::fontMetrics().horizontalAdvance(msg.strText) <= 720);
    QCOMPARE(PopMsg(1, "Short.").strText, QString("Short."));
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(msg.strTime).hasMatch());
    // Adding a day and taking the remainder handles midnight: from 23:59:59 to 00:00:01 secsTo
    // gives -86398, and the sum is 2 seconds.
    const int age = (QTime::fromString(msg.strTime, "hh:mm:ss").secsTo(QTime::currentTime()) + 86400) % 86400;
    QVERIFY(age <= 2);
    QCOMPARE(msg.nTaskType, -1);
    QVERIFY(msg.strFolder.empty() && msg.strFile.empty());
}

void TstPopInfo::historyIsNeverSorted()
{
    PopInfoList history(nullptr);
    QTableView* view = history.findChild<QTableView*>("tableView");
    QVERIFY(history.findChild<QFrame*>("FramePop"));
    // Stays attached to the model for the whole test, so inconsistent row signals during the later
    // inserts are reported as test failures too.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(view->model()->columnCount(), 3);
    QCOMPARE(view->model()->headerData(2, Qt::Horizontal).toString(), QString("Msg"));
    QCOMPARE(view->columnWidth(0), 100);
    PopInfo* pop = PopInfo::GetInstance();
    pop->ShowMsg(PopMsg(1, "b"));
    pop->ShowMsg(PopMsg(1, "a"));
    pop->ShowMsg(PopMsg(1, "c"));
    // Closing sends all three notices to the history at once, so the test need not wait for
    // display times.
    Button("PopFrameClosed")->click();
    history.show();
    // changePos is not a signal of QAbstractItemModel, the type at hand here, so the spy has to
    // name it as a string.
    QSignalSpy swaps(view->model(), SIGNAL(changePos(int,int)));
    // Clicks inside the message column's header, 10 pixels from its left edge, where a sortable
    // table would start to sort.
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(view->horizontalHeader()->sectionViewportPosition(2) + 10, 5));
    QVERIFY(!view->horizontalHeader()->isSortIndicatorShown());
    QCOMPARE(HistoryColumn(history, 2), (QStringList{"c", "a", "b"}));
    // The model answers true but keeps its text: the column reads the same afterwards.
    QVERIFY(view->model()->setData(view->model()->index(0, 2), "x"));
    QCOMPARE(HistoryColumn(history, 2), (QStringList{"c", "a", "b"}));

    // A later notice goes on top without a sort pass and leaves the operator's
    // selection on the notice it was on.
    view->selectRow(1);
    PopMsg late(1, "d");
    // Calls the history's slot directly, so the pop-up window plays no part. Row 1 was "a"; with
    // "d" put on top, the selection must follow it to row 2.
    history.OnShowMsg(late);
    QCOMPARE(HistoryColumn(history, 2), (QStringList{"d", "c", "a", "b"}));
    QCOMPARE(swaps.count(), 0);
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 2);
}

void TstPopInfo::longestTextsShowWhole()
{
    // In each language and its font: the result codes' texts and notices built from them,
    // the longest first, and one text past any notice's height.
    QStringList cuts;
    // The first pass uses the texts as written in the source, without a translator; the second
    // loads the translation file.
    for (const QString& language : {QString(), QStringLiteral("Chs")}) {
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral("lang_%1.qm").arg(language),
                QCoreApplication::applicationDirPath() + QStringLiteral("/lang/")));
            QCoreApplication::installTranslator(&translator);
        }
        QVERIFY(ApplyShippedStyleSheet(language));
        // TxtErrCode and, through init(), PopInfo are made again under the new translator and
        // style sheet, so neither carries over from the previous pass. The font is measured only
        // after that.
        TxtErrCode::ReleaseInstance();
        init();
        const QFontMetrics fm(QApplication::font());
        QStringList texts;
        // Tries the codes 0 to 19999 and leaves out those that only give the generic unknown-error
        // text, so the list holds real messages without naming each code here.
        for (int code = 0; code < 20000; ++code) {
            const QString text = TxtErrCode::GetInstance()->GetErrorText(code);
            if (text != TxtErrCode::tr("Unknown error(%1).").arg(code))
                texts << text;
        }
        // Sorts by width in pixels, because a text with fewer characters can still be the wider
        // one. The twelve widest are kept.
        std::sort(texts.begin(), texts.end(),
            [&](const QString& a, const QString& b) { return fm.horizontalAdvance(a) > fm.horizontalAdvance(b); });
        texts = texts.mid(0, 12);
        const QString longest = texts.value(0);
        // Three built texts follow: two notices with values filled in, and the longest message six
        // times over, which is meant to be too tall to show whole.
        texts << QCoreApplication::translate("UserForm", "Skip deleting user(%1), cause: users cannot delete themselves.")
                     .arg(QStringLiteral("admin"))
              << QCoreApplication::translate("SysConfigMail", "Failed to send mail to [%1].(%2)")
                     .arg(QStringLiteral("ops-no-at-sign"), longest)
              << QStringLiteral("%1 %1 %1 %1 %1 %1").arg(longest);
        PopInfoList history(nullptr);
        history.resize(900, 400);
        history.show();
        PopInfo* pop = PopInfo::GetInstance();
        for (const QString& text : texts) {
            pop->ShowMsg(PopMsg(0, text));
            QLabel* label = MessageLabel();
            QVERIFY(label->isVisible());
            const QString shown = label->text();
            // Shortening is allowed only if the tip carries the whole text, and, by the next
            // check, only once the notice has grown to at least 250 pixels in height.
            if (shown != text && label->toolTip() != text)
                cuts << QStringLiteral("\"%1\" shown as \"%2\" without the whole in its tip").arg(text, shown);
            if (shown != text && pop->height() < 250)
                cuts << QStringLiteral("\"%1\" cut in a notice that did not grow").arg(text);
            for (const QString& cut : CutTexts(pop))
                cuts << language + QLatin1Char(' ') + cut;
            // Closing empties the window, so the next text shows at once instead of joining the
            // queue.
            pop->on_btnClose_clicked();
        }
        for (const QString& cut : CutTexts(&history))
            cuts << language + QLatin1Char(' ') + cut;
        QAbstractItemModel* model = history.findChild<QTableView*>("tableView")->model();
        // The history has the newest on top, so the rows run backwards through texts: with 15
        // texts, row 0 matches index 14 and row 14 matches index 0.
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->index(row, 2).data(Qt::ToolTipRole).toString(), texts.at(texts.size() - 1 - row));
        // Taken out before the next pass, so that the translators do not stack up.
        if (!language.isEmpty())
            QCoreApplication::removeTranslator(&translator);
    }
    // Drops the instance made under the last language, so that later tests start with a new one.
    TxtErrCode::ReleaseInstance();
    // Problems are gathered over both languages and reported together, so one run lists them all.
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

void TstPopInfo::longWordsWrapInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("snapshot file name") << QStringLiteral(
        "Snapshot succeeded (NVR-A-CH01_Lobby_Entrance_North_20261219141523.jpg).");
    QTest::newRow("folder path") << QStringLiteral(
        "Saved to /home/operator/.local/share/halvern/snapshot/NVR-A-CH01/manual/capture.jpg");
    // Eighty letters without a space or other natural break, so plain word wrap finds no place to
    // split.
    QTest::newRow("one long word") << QStringLiteral("x").repeated(80);
    QTest::newRow("Chinese name") << QStringLiteral(
        "\u6293\u56fe\u6210\u529f(\u5927\u5385\u5165\u53e3\u6444\u50cf\u673a_20261219141523_20261219141523.jpg)\u3002");
}

// A word wider than the notice (a file name, a path) breaks inside the notice, which stays
// on the screen; the text is shown whole.
void TstPopInfo::longWordsWrapInside()
{
    QFETCH(QString, text);
    QVERIFY(ApplyShippedStyleSheet(QString()));
    init();
    PopInfo* pop = PopInfo::GetInstance();
    // Type 2 with a folder also shows the link button, so the text has to fit beside it.
    pop->ShowMsg(PopMsg(2, text, "/tmp", -1, "/tmp/x.jpg"));
    QLabel* label = MessageLabel();
    QVERIFY(label->isVisible());
    QString shown = label->text();
    // U+200B is a zero-width space that permits a line break. Those put into the shown text are
    // taken out first, so the comparison sees only the visible characters.
    shown.remove(QChar(0x200B));
    QCOMPARE(shown, text);
    const QStringList cuts = CutTexts(pop);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    const QRect avail = QApplication::desktop()->availableGeometry(m_mainWindow);
    QVERIFY(avail.contains(pop->frameGeometry()));
    // The label's own geometry is relative to its parent, so it is mapped to screen coordinates
    // before being compared with the free area.
    const QRect labelOnScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
    QVERIFY(avail.contains(labelOnScreen));
    // A link notice would not go by itself, so it is closed here.
    pop->on_btnClose_clicked();
}

HALVERN_TEST_MAIN(TstPopInfo)
#include "tst_pop_info.moc"
} // namespace tst_pop_info
