// Task threads under the waiting overlay: starting, finishing, covering windows and
// tearing down an owner whose task still runs.
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QSemaphore>
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>

#include "test_main.h"
#include "test_site.h"
#include "waitingdlg.h"

namespace tst_waitingdlg {

namespace {

// Runs real task threads under two owner types, a widget and a dialog, and checks what the waiting
// overlay covers while they run and what is left once they end or their owner is deleted. Tasks
// block on a semaphore shared by the cases, so a case can inspect the covered state, then open the
// gate and poll until the result reaches OnTaskFinished. g_runs counts task bodies entered and is
// atomic because workers raise it; g_finishedCalls counts results delivered. init() zeroes both
// counters and drains the gate, and cleanup() opens it so that no blocked thread outlives its case
// for long.
std::atomic<int> g_runs{0};
int g_finishedCalls = 0; // task-finished operations, GUI thread only

// A task that waits until the test opens its gate (or the wait times out) and
// returns a fixed result.
class GateTask : public TaskThread
{
public:
    // Without a gate the task returns its result at once. A timeout of -1 makes tryAcquire wait
    // without limit. The semaphore is borrowed, so it must outlive the thread.
    explicit GateTask(int result, QSemaphore* gate = nullptr, int timeoutMs = -1)
        : m_result(result), m_gate(gate), m_timeoutMs(timeoutMs)
    {
    }

protected:
    int RunTask() override
    {
        // Counted before blocking, so g_runs == 1 tells a case that the worker is inside the body.
        // The outcome of the wait is ignored: an opened gate and a timeout give the same result.
        ++g_runs;
        if (m_gate)
            m_gate->tryAcquire(1, m_timeoutMs);
        return m_result;
    }

private:
    int m_result;
    QSemaphore* m_gate;
    int m_timeoutMs;
};

class OwnerWidget : public WaitTaskWidget
{
public:
    // The flags come first here but after the parent in the base, and both are bool, so swapping
    // them would still compile.
    OwnerWidget(bool allWindows, bool small, QWidget* parent = nullptr) : WaitTaskWidget(parent, allWindows, small) { }
    QList<int> results;
    std::function<void()> onFinished;

protected:
    // A failed QVERIFY returns from this function early, so the result would not be recorded and
    // the case polling results would fail too. The result is stored before the hook runs, so a
    // hook that starts another task already finds it in the list.
    void OnTaskFinished(int result, TaskThread* thread) override
    {
        ++g_finishedCalls;
        QVERIFY(thread->isFinished());
        results << result;
        if (onFinished)
            onFinished();
    }
};

class OwnerDialog : public WaitTaskDialog
{
public:
    explicit OwnerDialog(QWidget* parent = nullptr) : WaitTaskDialog(parent) { }
    QList<int> results;

protected:
    void OnTaskFinished(int result, TaskThread* /*thread*/) override
    {
        ++g_finishedCalls;
        results << result;
    }
};

// The overlay that covers w, if any.
WaitWidget* Overlay(QWidget* w)
{
    // Direct children only, because a page inside a window can have an overlay of its own, which a
    // recursive search from the window could return instead.
    return w->findChild<WaitWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

bool Covered(QWidget* w)
{
    // The overlay's geometry is in w's coordinates, so equality with w->rect() means it starts at
    // (0, 0) and has w's full size. isVisible() also needs w itself to be shown, so an owner that
    // was never shown is not covered.
    WaitWidget* o = Overlay(w);
    return o && o->isVisible() && o->geometry() == w->rect();
}

} // namespace

class TstWaitingDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nullThreadLogsAndCoversNothing();
    void secondStartWhileBusyIsDropped();
    void startFromTaskFinishedIsDropped();
    void ownOverlayFollowsResizeWhileShown_data();
    void ownOverlayFollowsResizeWhileShown();
    void allWindowsCoversShownOwnerWindowsOnly();
    void coveredWindowCannotBeClosed();
    void destroyedCoveredWindowIsNotTouched();
    void destroyedDialogDetachesRunningTask();
    void destroyedWidgetWaitsForTask();
    void destroyedPageUncoversWindows();
    void celebrateHidesOnPressAndRestarts();
    void overlayPassesKeysOn();

private:
    std::unique_ptr<TestSite> m_site;
    QSemaphore m_gate;
};

void TstWaitingDlg::initTestCase()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
}

void TstWaitingDlg::init()
{
    SimControl::ClearLog();
    g_runs = 0;
    g_finishedCalls = 0;
    // cleanup() releases ten permits that mostly go untaken. Left in place, they would let the
    // next gated task run straight through, and checks made while it should be blocked would race
    // with its end.
    m_gate.tryAcquire(m_gate.available());
}

void TstWaitingDlg::cleanup()
{
    // Let any task still waiting end before the next case.
    m_gate.release(10);
    // Handles the events and deferred deletes pending now, in one pass. It does not wait for
    // worker threads to end.
    QTest::qWait(0);
}

void TstWaitingDlg::nullThreadLogsAndCoversNothing()
{
    OwnerWidget widget(false, false);
    widget.resize(300, 200);
    widget.show();
    widget.StartTask(nullptr);
    QVERIFY(TestSite::Logged(4, "pThread is null"));
    QVERIFY(!Overlay(&widget));

    // Cleared so that the message logged for the widget cannot satisfy the same check for the
    // dialog.
    SimControl::ClearLog();
    OwnerDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    dialog.StartTask(nullptr);
    QVERIFY(TestSite::Logged(4, "pThread is null"));
    // Unlike the widget, which has no overlay at all after a null start, the dialog already owns
    // one, so the check is that it stays hidden.
    QVERIFY(!Overlay(&dialog)->isVisible());
}

void TstWaitingDlg::secondStartWhileBusyIsDropped()
{
    OwnerWidget widget(false, false);
    widget.resize(300, 200);
    widget.show();
    // The owner deletes the threads it is given, so they are watched through QPointer, which turns
    // null on deletion where a raw pointer would dangle.
    QPointer<TaskThread> first = new GateTask(7, &m_gate);
    QPointer<TaskThread> second = new GateTask(9);
    widget.StartTask(first);
    QVERIFY(Covered(&widget));
    widget.StartTask(second);
    // No events have been processed since the start, so the dropped thread was deleted inside
    // StartTask itself. The drop is silent: the log stays empty.
    QVERIFY(second.isNull());
    QCOMPARE(SimControl::LogLines(), QStringList());
    m_gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(widget.results, QList<int>{7}, kServiceWaitMs);
    QVERIFY(first.isNull());
    QVERIFY(!Overlay(&widget)->isVisible());
    // One body entered: the dropped task was deleted without ever running.
    QCOMPARE(g_runs.load(), 1);

    // The dialog keeps the same rules with its own overlay.
    OwnerDialog dialog;
    dialog.resize(320, 240);
    dialog.show();
    first = new GateTask(3, &m_gate);
    second = new GateTask(4);
    dialog.StartTask(first);
    QVERIFY(Covered(&dialog));
    dialog.StartTask(second);
    QVERIFY(second.isNull());
    QCOMPARE(SimControl::LogLines(), QStringList());
    m_gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.results, QList<int>{3}, kServiceWaitMs);
    QVERIFY(first.isNull());
    QVERIFY(!Overlay(&dialog)->isVisible());
    // The counters carry on from the widget's half, so 2 means one task run for each owner, and
    // likewise one result delivered for each.
    QCOMPARE(g_runs.load(), 2);
    QCOMPARE(g_finishedCalls, 2);
}

void TstWaitingDlg::startFromTaskFinishedIsDropped()
{
    OwnerWidget widget(false, false);
    QPointer<TaskThread> followUp;
    // The owner still counts as busy while OnTaskFinished is on the stack, so a task started from
    // the hook is deleted like any second start.
    widget.onFinished = [&] {
        followUp = new GateTask(2);
        widget.StartTask(followUp);
    };
    widget.StartTask(new GateTask(1));
    QTRY_COMPARE_WITH_TIMEOUT(widget.results, QList<int>{1}, kServiceWaitMs);
    QVERIFY(followUp.isNull());
    QCOMPARE(g_runs.load(), 1);

    // After the operation has returned a new task runs.
    widget.onFinished = nullptr;
    widget.StartTask(new GateTask(5));
    // The extra parentheses keep the comma inside the list from splitting the macro's arguments.
    QTRY_COMPARE_WITH_TIMEOUT(widget.results, (QList<int>{1, 5}), kServiceWaitMs);
}

void TstWaitingDlg::ownOverlayFollowsResizeWhileShown_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("animation");
    QTest::addColumn<int>("offset");
    // The offset is the distance from the owner's centre to the label's top left corner. For the
    // large label it is half its size, but the small one uses 30 rather than 27, so it sits three
    // pixels up and left of centred.
    QTest::newRow("small") << true << 54 << 30;
    QTest::newRow("large") << false << 100 << 50;
}

void TstWaitingDlg::ownOverlayFollowsResizeWhileShown()
{
    QFETCH(bool, small);
    QFETCH(int, animation);
    QFETCH(int, offset);
    QWidget window;
    window.resize(500, 400);
    OwnerWidget* widget = new OwnerWidget(false, small, &window);
    // Odd sizes pin the rounding: 301 / 2 and 201 / 2 give the centre (150, 100), so the small
    // label lands at (120, 70) and the large one at (100, 50).
    widget->setGeometry(10, 10, 301, 201);
    window.show();
    widget->StartTask(new GateTask(0, &m_gate));
    WaitWidget* overlay = Overlay(widget);
    QVERIFY(Covered(widget));
    QLabel* label = overlay->findChild<QLabel*>();
    QVERIFY(label->movie() && label->movie()->isValid());
    QCOMPARE(label->movie()->state(), QMovie::Running);
    QCOMPARE(label->size(), QSize(animation, animation));
    QCOMPARE(label->pos(), QPoint(150 - offset, 100 - offset));

    widget->resize(401, 301);
    QVERIFY(Covered(widget));
    QCOMPARE(label->pos(), QPoint(200 - offset, 150 - offset));

    m_gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), kServiceWaitMs);
    widget->resize(250, 150);
    // A hidden overlay no longer follows its owner: the widget shrank to 250 x 150 while the
    // overlay kept the size from its last resize under the task.
    QCOMPARE(overlay->geometry(), QRect(0, 0, 401, 301));
}

void TstWaitingDlg::allWindowsCoversShownOwnerWindowsOnly()
{
    OwnerWidget mainWindow(true, false);
    mainWindow.resize(640, 480);
    mainWindow.show();
    OwnerWidget aux(true, false);
    aux.resize(400, 300);
    aux.show();
    OwnerWidget hiddenAux(true, false);
    hiddenAux.resize(400, 300);
    QWidget plain;
    plain.show();
    // The page asks for all windows to be covered although it is itself a child. The two shown
    // owner windows get overlays; the window never shown, the plain QWidget and the page itself
    // get none.
    OwnerWidget* page = new OwnerWidget(true, true, &mainWindow);
    page->setGeometry(0, 40, 640, 400);
    page->show();

    page->StartTask(new GateTask(11, &m_gate));
    QVERIFY(Covered(&mainWindow));
    QVERIFY(Covered(&aux));
    QVERIFY(!Overlay(&hiddenAux));
    QVERIFY(!Overlay(&plain));
    QVERIFY(!Overlay(page));
    // The windows get the large animation whatever the page's own flag says.
    QCOMPARE(Overlay(&aux)->findChild<QLabel*>()->size(), QSize(100, 100));

    m_gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(page->results, QList<int>{11}, kServiceWaitMs);
    QVERIFY(!Overlay(&mainWindow)->isVisible());
    QVERIFY(!Overlay(&aux)->isVisible());
    // Covering a window does not make it a recipient: the result goes to the page that started the
    // task.
    QVERIFY(mainWindow.results.isEmpty());
    QVERIFY(aux.results.isEmpty());
}

void TstWaitingDlg::coveredWindowCannotBeClosed()
{
    OwnerWidget window(true, false);
    window.resize(300, 200);
    window.show();
    window.StartTask(new GateTask(0, &m_gate));
    QVERIFY(Covered(&window));
    // close() returns false when the window refuses its close event. The same call succeeds below
    // once the task has finished, so the refusal lasts only as long as the cover.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    m_gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(window.results.size(), 1, kServiceWaitMs);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void TstWaitingDlg::destroyedCoveredWindowIsNotTouched()
{
    OwnerWidget window(true, false);
    window.resize(300, 200);
    window.show();
    OwnerWidget* aux = new OwnerWidget(true, false);
    aux->resize(300, 200);
    aux->show();
    window.StartTask(new GateTask(4, &m_gate));
    QVERIFY(Covered(aux));
    // Takes the window's overlay with it while the task still runs. Uncovering at the end must
    // skip this window, since a remembered pointer to it would now dangle.
    delete aux;
    m_gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(window.results, QList<int>{4}, kServiceWaitMs);
    QVERIFY(!Overlay(&window)->isVisible());
}

void TstWaitingDlg::destroyedDialogDetachesRunningTask()
{
    OwnerDialog* dialog = new OwnerDialog;
    dialog->show();
    QPointer<TaskThread> thread = new GateTask(1, &m_gate);
    dialog->StartTask(thread);
    // Waits until the worker is inside its body, so the dialog is deleted under a task that is
    // truly running.
    QTRY_COMPARE_WITH_TIMEOUT(g_runs.load(), 1, kServiceWaitMs);
    delete dialog;
    // A dialog does not wait for its task. The thread lives on without an owner, is deleted after
    // it ends and reports to nobody.
    QVERIFY(thread && thread->isRunning());
    m_gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), kServiceWaitMs);
    QCOMPARE(g_finishedCalls, 0);

    // A task that finished but whose finish was not delivered yet.
    dialog = new OwnerDialog;
    thread = new GateTask(2);
    dialog->StartTask(thread);
    // wait() blocks without processing events, so the thread has ended while its finish is still
    // undelivered. Deleting the dialog then deletes the thread at once.
    QVERIFY(thread->wait(kServiceWaitMs));
    delete dialog;
    QVERIFY(thread.isNull());
    // Flushes what is still queued, so a finish that outlived its owner would show up in the
    // counter.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(g_finishedCalls, 0);
}

void TstWaitingDlg::destroyedWidgetWaitsForTask()
{
    OwnerWidget* widget = new OwnerWidget(false, false);
    widget->show();
    // Nobody opens the gate: the task ends by itself after 300 ms.
    QPointer<TaskThread> thread = new GateTask(1, &m_gate, 300);
    widget->StartTask(thread);
    QTRY_COMPARE_WITH_TIMEOUT(g_runs.load(), 1, kServiceWaitMs);
    QElapsedTimer clock;
    clock.start();
    delete widget;
    QVERIFY(thread.isNull());
    // Deleting a widget blocks until its task ends, unlike the dialog. The clock starts only after
    // the poll has seen the task begin, so the limit is 200 ms and not the full 300.
    QVERIFY(clock.elapsed() >= 200);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(g_finishedCalls, 0);
}

void TstWaitingDlg::destroyedPageUncoversWindows()
{
    OwnerWidget mainWindow(true, false);
    mainWindow.resize(300, 200);
    mainWindow.show();
    OwnerWidget* page = new OwnerWidget(true, false, &mainWindow);
    // The page's destructor blocks this thread until the task ends, so nobody could open the gate
    // meanwhile; the 100 ms timeout keeps the case from hanging.
    page->StartTask(new GateTask(1, &m_gate, 100));
    QVERIFY(Covered(&mainWindow));
    delete page;
    QVERIFY(!Overlay(&mainWindow)->isVisible());
    QVERIFY(mainWindow.close());
    QCOMPARE(g_finishedCalls, 0);
}

void TstWaitingDlg::celebrateHidesOnPressAndRestarts()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    Celebrate* celebrate = new Celebrate;
    celebrate->SetCoverWidget(&window);
    celebrate->setGeometry(window.rect());
    QLabel* label = celebrate->findChild<QLabel*>();
    QVERIFY(label->movie()->isValid());
    QVERIFY(celebrate->isHidden());
    celebrate->show();
    QCOMPARE(label->pos(), QPoint(0, 0));
    QCOMPARE(label->movie()->state(), QMovie::Running);
    // The movie has to move past frame 0 before the press, or frame 0 after the second show would
    // not prove a restart.
    QTRY_VERIFY_WITH_TIMEOUT(label->movie()->currentFrameNumber() > 0, kServiceWaitMs);
    QTest::mouseClick(celebrate, Qt::LeftButton);
    QVERIFY(celebrate->isHidden());
    celebrate->show();
    QCOMPARE(label->movie()->currentFrameNumber(), 0);
}

// A key pressed on the overlay reaches the window beneath it (shortcuts keep working
// while a task runs).
void TstWaitingDlg::overlayPassesKeysOn()
{
    class KeyOwner : public WaitTaskWidget
    {
    public:
        KeyOwner() : WaitTaskWidget(nullptr, false, false) { }
        QList<int> keys;

    protected:
        void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
    };
    KeyOwner window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Raises the overlay without a task, so no thread or gate is involved here.
    window.ShowWaiting(true);
    QVERIFY(Covered(&window));
    QTest::keyClick(Overlay(&window), Qt::Key_F5);
    QTest::keyClick(Overlay(&window), Qt::Key_Escape);
    QCOMPARE(window.keys, (QList<int>{Qt::Key_F5, Qt::Key_Escape}));
}

HALVERN_TEST_MAIN(TstWaitingDlg)
#include "tst_waitingdlg.moc"
} // namespace tst_waitingdlg
