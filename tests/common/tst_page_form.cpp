// The page base: unnumbered until the main window numbers it, closed until a tab bar
// holds it, and its task covers every shown top-level waiting window.
#include <QSignalSpy>
#include <QtTest>

#include "page_form.h"
#include "task_thread.h"

namespace {

class Page : public PageForm
{
    Q_OBJECT
public:
    using PageForm::PageForm;
    void InitPage() override { ++inits; }
    void OnTaskFinished(int result, TaskThread*) override { results << result; }
    int inits = 0;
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

void TstPageForm::startsUnnumberedAndClosed()
{
    Page page;
    QCOMPARE(int(page.PageNumber()), 18);
    QVERIFY(!page.IsOpen());
    page.SetPageNumber(TAB_PLAYBACK);
    page.SetOpen(true);
    QCOMPARE(page.PageNumber(), TAB_PLAYBACK);
    QVERIFY(page.IsOpen());
    QSignalSpy full(&page, &PageForm::sig_full_screen);
    emit page.sig_full_screen(page.PageNumber(), true);
    QCOMPARE(full.count(), 1);
    page.InitPage();
    QCOMPARE(page.inits, 1);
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
    QTRY_COMPARE(page.results, QList<int>{7});
    QCloseEvent after;
    QApplication::sendEvent(&monitor, &after);
    QVERIFY(after.isAccepted());
}

QTEST_MAIN(TstPageForm)
#include "tst_page_form.moc"
