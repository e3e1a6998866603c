// Screenshots of the "Task Management" window with the shipped style sheet, under a real
// X server: the download page with a row in every state, and the batch page with a
// pending and a finished batch.
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "download_fixture.h"
#include "download_info_model.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "task_window.h"
#include "test_main.h"

namespace tst_task_window_screens {

using namespace download_test;

class TstTaskWindowScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages();
    void headerWholeInAWiderFont();

private:
    void Shoot(const char* name, const QStringList& texts);
    template <class Fn> void Raise(int count, Fn fn);

    TestSite* m_site = nullptr;
    TaskWindow* m_window = nullptr;
};

void TstTaskWindowScreens::initTestCase()
{
    UseTestZone();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    OpenSite(m_site);
}

void TstTaskWindowScreens::cleanupTestCase()
{
    delete m_window;
    delete m_site;
}

template <class Fn> void TstTaskWindowScreens::Raise(int count, Fn fn)
{
    QSignalSpy handled(m_window, &TaskWindow::update_status);
    fn();
    QTRY_COMPARE_WITH_TIMEOUT(handled.count(), count, kServiceWaitMs);
}

// A shot of the window once painted; it shows texts and no blank button.
void TstTaskWindowScreens::Shoot(const char* name, const QStringList& texts)
{
    QVERIFY(WaitPainted(m_window));
    const QImage shot = ShootScreen(m_window, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, m_window, texts), QString());
    QCOMPARE(FirstBlankButton(m_window), QString());
}

void TstTaskWindowScreens::pages()
{
    m_window = new TaskWindow(nullptr);
    m_window->show();
    // Rows top to bottom: downloading, finished, stopped, waiting, no recording.
    const int states[] = {0, 1, 2, 3, 4};
    const unsigned progress[] = {37, 100, 62, 0, 0};
    QList<CDownloadTaskBean> reports;
    for (int i = 4; i >= 0; --i) {
        CDownloadTaskBean t;
        t.uTaskId = unsigned(i + 1);
        t.nTaskId = i + 1;
        t.lChnId = MakeChnId(1, i + 1);
        t.nBegin = At(8 + i);
        t.nEnd = At(9 + i, 30);
        t.strFolder = "/home/operator/download/";
        t.strFile = "NVR-A-CH0" + std::to_string(i + 1) + "_20260320" + std::to_string(8 + i) + "0000.ts";
        t.nState = DOWNLOAD_STATE_WAITING;
        reports << t;
    }
    for (int i = 0; i < 5; ++i) {
        CDownloadTaskBean t = reports.at(4 - i);
        t.nState = states[i];
        t.uProgress = progress[i];
        if (states[i] != DOWNLOAD_STATE_WAITING)
            reports << t;
    }
    Raise(reports.size(), [&reports] {
        for (const CDownloadTaskBean& r : reports)
            SimControl::RaiseDownloadReport(r);
    });
    m_window->DownloadModel()->setData(m_window->DownloadModel()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    Shoot("task_window_downloads", {"File Name", "Download Progress", "Stop Download"});

    m_window->ShowTab(2);
    Raise(5, [] {
        SimControl::RaiseBatchStart(1, {MakeChnId(1, 1), MakeChnId(2, 1), MakeChnId(3, 1)});
        SimControl::RaiseBatchResult(1, MakeChnId(1, 1), 0);
        SimControl::RaiseBatchResult(1, MakeChnId(2, 1), 2026);
        SimControl::RaiseBatchResult(1, MakeChnId(3, 1), 0);
        SimControl::RaiseBatchStart(2, {MakeChnId(1, 1), MakeChnId(2, 1)});
    });
    Raise(1, [] { SimControl::RaiseBatchResult(2, MakeChnId(2, 1), 0); });
    Shoot("task_window_batches", {"Batch Configuration"});
}

// The header's texts show whole in a font wider than the program's, each column as wide
// as its header.
void TstTaskWindowScreens::headerWholeInAWiderFont()
{
    const WiderAppFont wider;
    TaskWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("tableView_RecDownload"));
    int column = 0;
    for (QPushButton* header : window.findChildren<QPushButton*>(QStringLiteral("HeaderBtn"))) {
        QCOMPARE(CutTexts(header), QStringList());
        if (column <= 3)
            QCOMPARE(table->columnWidth(column), header->width());
        ++column;
    }
    QCOMPARE(column, 5);
}

HALVERN_TEST_MAIN(TstTaskWindowScreens)
#include "tst_task_window_screens.moc"
} // namespace tst_task_window_screens
