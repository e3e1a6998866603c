// The page area and the status bar: task button and download animation, the task
// and multi-download windows, notices' "View Task" links and the user name.
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

#include "frame_central.h"
#include "frame_statue.h"
#include "multi_download_window.h"
#include "pop_info.h"
#include "task_reports.h"
#include "task_window.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_frame_statue {

// Drives the status bar through its buttons, its animation label and PopInfo's signal, and watches
// the two windows it owns. One site and login serve the whole class, while each test builds its
// own bar. Slots run in the order they are declared: showsLoggedInUser() leaves another user
// logged in, so a test that expects "admin" has to come before it.
class TstFrameStatue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageAreaHoldsAStack();
    void formNamesAndStart();
    void taskButtonAndAnimationAlternate();
    void windowsToggleAndHidePopUp_data();
    void windowsToggleAndHidePopUp();
    void viewTaskLinkOpensItsPage_data();
    void viewTaskLinkOpensItsPage();
    void showsLoggedInUser();

private:
    TestSite* m_site = nullptr;
};

void TstFrameStatue::initTestCase()
{
    // The bar reads the user name when it is built, so the login has to come before any test
    // creates one.
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstFrameStatue::cleanupTestCase()
{
    // PopInfo is a single shared object that outlives the bars of the individual tests, so it is
    // released once, at the end.
    PopInfo::ReleaseInstance();
    delete m_site;
}

void TstFrameStatue::pageAreaHoldsAStack()
{
    FrameCentral area;
    auto* outer = qobject_cast<QHBoxLayout*>(area.layout());
    QVERIFY(outer);
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    // The page stack is nested as a layout, not as a widget, so the item is asked for its
    // layout(). The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(outer->itemAt(0)->layout(), static_cast<QLayout*>(area.PageStack()));
}

void TstFrameStatue::formNamesAndStart()
{
    FrameStatue bar;
    QCOMPARE(bar.AlarmButton()->objectName(), QString("FrameAlarm"));
    QCOMPARE(bar.TaskButton()->objectName(), QString("FrameTask"));
    QCOMPARE(bar.MultiDownloadButton()->objectName(), QString("MultiDown"));
    QCOMPARE(bar.AlarmButton()->toolTip(), QString("Latest Alarm"));
    QCOMPARE(bar.TaskButton()->toolTip(), QString("Task Management"));
    QCOMPARE(bar.MultiDownloadButton()->toolTip(), QString("Recording Download"));
    // The bar itself is never shown, so isVisible() would be false for all its children.
    // isHidden() tells whether this button was hidden on its own account.
    QVERIFY(bar.findChild<QPushButton*>("InfoBtn")->isHidden());
    QCOMPARE(bar.minimumHeight(), 33);
    QCOMPARE(bar.maximumHeight(), 35);
    QVERIFY(!bar.TaskButton()->isHidden());
    QVERIFY(bar.DownloadingLabel()->isHidden());
    QMovie* movie = bar.DownloadingLabel()->movie();
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    // The movie already runs while its label is hidden, so showing the label is enough to display
    // the animation.
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(bar.GetTaskWindow()->isHidden());
    // Being a child of the bar, the task window is deleted along with it.
    QCOMPARE(bar.GetTaskWindow()->parent(), &bar);
    QVERIFY(bar.GetMultiDownloadWindow()->isHidden());
}

void TstFrameStatue::taskButtonAndAnimationAlternate()
{
    FrameStatue bar;
    TaskWindow* tasks = bar.GetTaskWindow();
    // Each row: unfinished downloads after the change, then which one shows.
    const bool steps[] = {true, true, false, false, true};
    for (bool unfinished : steps) {
        QVERIFY(ReportDownload(tasks, unfinished));
        QCOMPARE(bar.DownloadingLabel()->isHidden(), !unfinished);
        QCOMPARE(bar.TaskButton()->isHidden(), unfinished);
    }

    // Clicking the animation toggles the task window like the button.
    QSignalSpy hidePop(&bar, &FrameStatue::hide_frame_pop);
    QTest::mouseClick(bar.DownloadingLabel(), Qt::LeftButton);
    QVERIFY(tasks->isVisible());
    QCOMPARE(hidePop.count(), 1);
    QTest::mouseClick(bar.DownloadingLabel(), Qt::LeftButton);
    QVERIFY(tasks->isHidden());
    // The signal belongs to opening only: the second click closes the window and the count stays
    // at 1.
    QCOMPARE(hidePop.count(), 1);
}

void TstFrameStatue::windowsToggleAndHidePopUp_data()
{
    QTest::addColumn<bool>("multi");
    QTest::newRow("task window") << false;
    QTest::newRow("multi-download window") << true;
}

void TstFrameStatue::windowsToggleAndHidePopUp()
{
    QFETCH(bool, multi);
    FrameStatue bar;
    QPushButton* button = multi ? bar.MultiDownloadButton() : bar.TaskButton();
    // The cast gives both branches of the conditional a common type, as the two window classes are
    // unrelated pointers otherwise.
    QWidget* window = multi ? static_cast<QWidget*>(bar.GetMultiDownloadWindow()) : bar.GetTaskWindow();
    QWidget* otherWindow = multi ? static_cast<QWidget*>(bar.GetTaskWindow()) : bar.GetMultiDownloadWindow();
    QSignalSpy hidePop(&bar, &FrameStatue::hide_frame_pop);
    button->click();
    QVERIFY(window->isVisible());
    // Despite having the bar as parent, the window must be a top-level one and not be drawn inside
    // the bar.
    QVERIFY(window->isWindow());
    QCOMPARE(hidePop.count(), 1);
    QVERIFY(otherWindow->isHidden());
    button->click();
    QVERIFY(window->isHidden());
    QCOMPARE(hidePop.count(), 1);
}

// The task type in the link picks the tab: 1 for downloads, 2 for batch configuration. An unknown
// type such as -1 still brings up the window but leaves tab 1 selected.
void TstFrameStatue::viewTaskLinkOpensItsPage_data()
{
    QTest::addColumn<bool>("alreadyOpen");
    QTest::addColumn<int>("taskType");
    QTest::addColumn<int>("page");
    QTest::newRow("closed, downloads") << false << 1 << 1;
    QTest::newRow("closed, batch configuration") << false << 2 << 2;
    QTest::newRow("open on downloads, batch configuration") << true << 2 << 2;
    QTest::newRow("open, unknown type keeps the page") << true << -1 << 1;
}

void TstFrameStatue::viewTaskLinkOpensItsPage()
{
    QFETCH(bool, alreadyOpen);
    QFETCH(int, taskType);
    QFETCH(int, page);
    FrameStatue bar;
    TaskWindow* tasks = bar.GetTaskWindow();
    // Sets a known starting tab, so that a change to 2 or staying on 1 can be put down to the
    // link.
    tasks->ShowTab(1);
    if (alreadyOpen)
        bar.TaskButton()->click();
    // Created after the optional click, so the signal from opening the window by button is not
    // counted.
    QSignalSpy hidePop(&bar, &FrameStatue::hide_frame_pop);
    // Emitting the shared object's signal takes the place of a click on a notice's link. No
    // connection is made here: the bar has to have made it itself.
    emit PopInfo::GetInstance()->show_task(taskType);
    // Unlike the button, the link never toggles: a window that is already open stays open, and
    // hide_frame_pop is still sent.
    QVERIFY(tasks->isVisible());
    QCOMPARE(tasks->CurrentTab(), page);
    QCOMPARE(hidePop.count(), 1);
}

void TstFrameStatue::showsLoggedInUser()
{
    FrameStatue bar;
    QCOMPARE(bar.UserLabel()->text(), QString("admin"));
    CServiceManager::GetInstance()->SessionLogout();
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    // The label is refreshed by this call, which is needed after a login that happens while the
    // bar exists.
    bar.UpdateUser();
    QCOMPARE(bar.UserLabel()->text(), QString("op-live"));
}

HALVERN_TEST_MAIN(TstFrameStatue)
#include "tst_frame_statue.moc"
} // namespace tst_frame_statue
