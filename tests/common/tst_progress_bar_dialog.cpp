// The progress dialog of exports and the exit notice.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "exit_dialog.h"
#include "progress_bar_dialog.h"
#include "test_main.h"

namespace tst_progress_bar_dialog {

namespace {

QProgressBar* Bar(QWidget& dlg) { return dlg.findChild<QProgressBar*>(QStringLiteral("progressBar")); }

// Runs the dialog modally and does what step says once it is shown.
int RunWhile(QDialog& dlg, const std::function<void()>& step)
{
    // The zero timer fires only once exec runs its event loop, and exec shows the dialog before
    // that. So step works on an open modal dialog.
    QTimer::singleShot(0, &dlg, [&dlg, step]() {
        // Without a visible dialog step could not close it by clicks or keys, so the run is ended
        // here instead of leaving exec waiting.
        if (!dlg.isVisible()) {
            dlg.reject();
            return;
        }
        step();
    });
    // Blocks until the dialog closes, so step has to end the run itself, by a click, a key or a
    // call such as OnComplete.
    return dlg.exec();
}

}  // namespace

// The progress tests drive one rule through RunWhile: leaving an unfinished run emits close_dialog
// once with false, while a full bar or OnComplete emits nothing. The exec result is Rejected for a
// stop and for a completion alike, so only the signal tells them apart.
class TstProgressBarDialog : public QObject
{
    Q_OBJECT
private slots:
    void builtForOneExport();
    void stepsAndCompletion();
    void stopReportsOnce();
    void closeAndEscapeReportOnce_data();
    void closeAndEscapeReportOnce();
    void fullBarClosedReportsNothing();
    void eachRunReportsItsStop();
    void exitNotice();
};

void TstProgressBarDialog::builtForOneExport()
{
    ProgressBarDialog dlg(nullptr, 250);
    QCOMPARE(dlg.objectName(), QStringLiteral("DialogBK"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Progress"));
    QCOMPARE(Bar(dlg)->maximum(), 250);
    QCOMPARE(Bar(dlg)->value(), 0);
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")));
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("Stop"));
    QVERIFY(dlg.findChild<QFrame*>(QStringLiteral("PanelBackground8")));
    QVERIFY(!dlg.findChild<QObject*>(QStringLiteral("btnStopSearch")));
}

// 100 is a step like any other; only OnComplete ends the run, silently.
void TstProgressBarDialog::stepsAndCompletion()
{
    ProgressBarDialog dlg(nullptr, 250);
    QSignalSpy spy(&dlg, &ProgressBarDialog::close_dialog);
    QList<int> seen;
    bool openAfterHundred = false;
    const int rc = RunWhile(dlg, [&]() {
        // The argument is an increment, not a position: 50, then 50 + 60 = 110, then 110 + 100 =
        // 210.
        dlg.OnChangeProgress(50);
        seen << Bar(dlg)->value();
        dlg.OnChangeProgress(60);
        seen << Bar(dlg)->value();
        dlg.OnChangeProgress(100);
        seen << Bar(dlg)->value();
        // Taken inside the run, because after exec returns the dialog is hidden in any case.
        openAfterHundred = dlg.isVisible();
        // 210 + 100 = 310 exceeds 250, and the bar stays at 210 rather than being cut to 250.
        dlg.OnChangeProgress(100);  // beyond the maximum: unchanged
        seen << Bar(dlg)->value();
        dlg.OnComplete();
    });
    QCOMPARE(seen, (QList<int>{50, 110, 210, 210}));
    QVERIFY(openAfterHundred);
    QCOMPARE(rc, int(QDialog::Rejected));
    // OnComplete fills the bar from 210 to its maximum, whatever the steps added up to.
    QCOMPARE(Bar(dlg)->value(), 250);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(spy.count(), 0);
}

void TstProgressBarDialog::stopReportsOnce()
{
    ProgressBarDialog dlg(nullptr, 250);
    QSignalSpy spy(&dlg, &ProgressBarDialog::close_dialog);
    const int rc = RunWhile(dlg, [&]() {
        dlg.OnChangeProgress(40);
        // A real mouse click needs the button shown and enabled, so this also covers that Stop can
        // be reached during a run.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QCOMPARE(rc, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
}

void TstProgressBarDialog::closeAndEscapeReportOnce_data()
{
    QTest::addColumn<bool>("escape");
    // Both ways out share one test body and must behave like the Stop button; the flag picks which
    // one is used.
    QTest::newRow("title bar close") << false;
    QTest::newRow("escape") << true;
}

void TstProgressBarDialog::closeAndEscapeReportOnce()
{
    QFETCH(bool, escape);
    ProgressBarDialog dlg(nullptr, 250);
    QSignalSpy spy(&dlg, &ProgressBarDialog::close_dialog);
    const int rc = RunWhile(dlg, [&]() {
        if (escape) {
            QTest::keyClick(&dlg, Qt::Key_Escape);
        } else {
            QPushButton* close = dlg.findChild<QPushButton*>(QStringLiteral("FrameClose"));
            QVERIFY(close);
            close->click();
        }
    });
    QCOMPARE(rc, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
}

void TstProgressBarDialog::fullBarClosedReportsNothing()
{
    ProgressBarDialog dlg(nullptr, 250);
    QSignalSpy spy(&dlg, &ProgressBarDialog::close_dialog);
    RunWhile(dlg, [&]() {
        // 150 + 100 reaches the maximum of 250 exactly, so closing now counts as finished although
        // OnComplete was never called.
        dlg.OnChangeProgress(150);
        dlg.OnChangeProgress(100);
        dlg.OnCloseWindow();
    });
    QCOMPARE(Bar(dlg)->value(), 250);
    QCOMPARE(spy.count(), 0);
}

void TstProgressBarDialog::eachRunReportsItsStop()
{
    ProgressBarDialog dlg(nullptr, 10);
    QSignalSpy spy(&dlg, &ProgressBarDialog::close_dialog);
    // The bar stays at 0 of 10, so each click is a stop of an unfinished run. Whatever keeps a run
    // from reporting twice must be reset when the same dialog runs again, giving 2 signals in
    // total.
    auto stop = [&]() { dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); };
    RunWhile(dlg, stop);
    RunWhile(dlg, stop);
    QCOMPARE(spy.count(), 2);
}

void TstProgressBarDialog::exitNotice()
{
    ExitDialog dlg;
    // Compares the whole flag set, so an additional window flag fails as well as a missing one.
    QCOMPARE(dlg.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    QLabel* label = dlg.findChild<QLabel*>(QStringLiteral("Poplabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("The program has been running!"));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("PopIcon")));
    QPushButton* ok = dlg.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Unlike the progress dialog's button of the same object name, this one has to accept.
    QCOMPARE(RunWhile(dlg, [ok]() { ok->click(); }), int(QDialog::Accepted));
}

HALVERN_TEST_MAIN(TstProgressBarDialog)
#include "tst_progress_bar_dialog.moc"
} // namespace tst_progress_bar_dialog
