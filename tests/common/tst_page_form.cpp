// The page base: unnumbered until the main window numbers it, closed until a tab bar
// holds it, and its task covers every shown top-level waiting window.
#include <QtTest>

#include "page_form.h"
#include "task_thread.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_page_form {

namespace {

class Page : public PageForm
{
    Q_OBJECT
public:
    using PageForm::PageForm;
    void InitPage() override {}
    void OnTaskFinished(int result, TaskThread*) override { results << result; }
    QList<int> results;
};

class Sleeper : public TaskThread
{
    Q_OBJECT
protected:
    int RunTask() override
    {
        QThread::msleep(200);
        return 7;
    }
};

}  // namespace

class TstPageForm : public QObject
{
    Q_OBJECT
private slots:
    void startsUnnumberedAndClosed();
    void taskCoversOtherWaitingWindows();
};

// A page the main window has not numbered matches no tab: 18 is no page.
void TstPageForm::startsUnnumberedAndClosed()
{
    Page page;
    QCOMPARE(int(page.PageNumber()), 18);
    QVERIFY(!page.IsOpen());
}

void TstPageForm::taskCoversOtherWaitingWindows()
{
    Page page;
    page.show();
    WaitTaskWidget monitor(nullptr, true, false);  // an auxiliary monitor window
    monitor.show();
    page.StartTask(new Sleeper);
    QCloseEvent close;
    QApplication::sendEvent(&monitor, &close);
    QVERIFY(!close.isAccepted());  // covered while the task runs
    QTRY_COMPARE_WITH_TIMEOUT(page.results, QList<int>{7}, kServiceWaitMs);
    QCloseEvent after;
    QApplication::sendEvent(&monitor, &after);
    QVERIFY(after.isAccepted());
}

HALVERN_TEST_MAIN(TstPageForm)
#include "tst_page_form.moc"
} // namespace tst_page_form
