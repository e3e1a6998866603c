// The sequence interval dialog: its form, the 5 to 300 rule of the box, and what OK,
// Cancel and the title bar's close return.
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "custom_edit.h"
#include "multi_seq_edit_dlg.h"
#include "test_main.h"

namespace tst_multi_seq_edit_dlg {

namespace {

// Builds the dialog anew for each check and reads it through its child widgets, found by object
// name, and through GetInterval(). The form and typing checks work on the dialog without a modal
// loop. The result checks go through RunDialog(), which operates the dialog from inside exec() and
// hands back its return value.
CustomEdit* Box(MultiSeqEditDlg& dlg) { return dlg.findChild<CustomEdit*>("oInterval"); }

// Runs the dialog; act gets it once it is up. The result of exec().
int RunDialog(MultiSeqEditDlg& dlg, const std::function<void()>& act)
{
    // Has to be queued before exec(), which blocks until the dialog closes; act then runs inside
    // the dialog's own event loop.
    QTimer::singleShot(0, &dlg, act);
    return dlg.exec();
}

}  // namespace

class TstMultiSeqEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void iconFromWorkingFolder();
    void typing_data();
    void typing();
    void results_data();
    void results();
};

void TstMultiSeqEditDlg::form()
{
    MultiSeqEditDlg dlg;
    // Equal minimum and maximum sizes make the dialog impossible to resize.
    QCOMPARE(dlg.minimumSize(), QSize(354, 188));
    QCOMPARE(dlg.maximumSize(), QSize(354, 188));
    QVERIFY(dlg.windowTitle().isEmpty());
    QCOMPARE(dlg.findChild<QLabel*>("lblInterval")->text(), QString("Sequence Display Interval(s)"));
    QCOMPARE(Box(dlg)->text(), QString("5"));
    QCOMPARE(Box(dlg)->toolTip(), QString("5 to 300"));
    QCOMPARE(dlg.GetInterval(), 5);
    QCOMPARE(dlg.findChild<QPushButton*>("btnOk")->text(), QString("OK"));
    QCOMPARE(dlg.findChild<QPushButton*>("btnCancel")->text(), QString("Cancel"));
    // Object names are case-sensitive, and "btnOk" is the one that counts.
    QVERIFY(!dlg.findChild<QPushButton*>("btnOK"));
}

void TstMultiSeqEditDlg::iconFromWorkingFolder()
{
    // The icon is read from a file relative to the working folder, not from a resource.
    const QString before = QDir::currentPath();
    // A new temporary folder holds no files, so the icon's relative path finds nothing and the
    // pixmap is null.
    QTemporaryDir empty;
    QVERIFY(QDir::setCurrent(empty.path()));
    {
        MultiSeqEditDlg dlg;
        QVERIFY(dlg.windowIcon().pixmap(QSize(16, 16)).isNull());
    }
    QVERIFY(QDir::setCurrent(QStringLiteral(HALVERN_SOURCE_DIR)));
    {
        MultiSeqEditDlg dlg;
        QVERIFY(!dlg.windowIcon().pixmap(QSize(16, 16)).isNull());
    }
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QVERIFY(QDir::setCurrent(before));
}

void TstMultiSeqEditDlg::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterEditing");
    // The range is applied when editing ends, not per key: "999" stays visible while typing and
    // then becomes "300". Non-digits and a fourth digit never get in, so "1234" stops at "123".
    QTest::newRow("in range") << "45" << "45" << "45";
    QTest::newRow("below the range") << "2" << "2" << "5";
    QTest::newRow("zero") << "0" << "0" << "5";
    QTest::newRow("above the range") << "999" << "999" << "300";
    QTest::newRow("a fourth digit") << "1234" << "123" << "123";
    QTest::newRow("letters and signs") << "a1-b2" << "12" << "12";
    // An emptied box is not filled with the minimum; GetInterval() then gives 0.
    QTest::newRow("emptied") << "" << "" << "";
}

void TstMultiSeqEditDlg::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, afterEditing);
    MultiSeqEditDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CustomEdit* box = Box(dlg);
    box->setFocus();
    // The box starts with "5"; without clearing it, typing "45" would not leave "45".
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
    // Leaving the box ends editing.
    dlg.findChild<QPushButton*>("btnOk")->setFocus();
    QCOMPARE(box->text(), afterEditing);
    QCOMPARE(dlg.GetInterval(), afterEditing.toInt());
}

void TstMultiSeqEditDlg::results_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("interval");
    QTest::newRow("confirmed at once") << "5" << "btnOk" << 1 << 5;
    QTest::newRow("confirmed") << "120" << "btnOk" << 1 << 120;
    // OK accepts an emptied box, so a caller can receive 1 together with interval 0.
    QTest::newRow("emptied box") << "" << "btnOk" << 1 << 0;
    // GetInterval() still reports the box's 60 after a cancel, so the result has to be looked at
    // before the interval.
    QTest::newRow("cancelled") << "60" << "btnCancel" << 0 << 60;
    QTest::newRow("closed from the title bar") << "60" << "FrameClose" << 0 << 60;
}

void TstMultiSeqEditDlg::results()
{
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(int, interval);
    MultiSeqEditDlg dlg;
    const int got = RunDialog(dlg, [&] {
        Box(dlg)->setText(text);
        QPushButton* target = dlg.findChild<QPushButton*>(button);
        QVERIFY(target);
        target->click();
        // A click that left the dialog open would block exec() for good; -1 ends it with a result
        // that no row expects.
        if (dlg.isVisible())
            dlg.done(-1);
    });
    QCOMPARE(got, result);
    QCOMPARE(dlg.GetInterval(), interval);
}

HALVERN_TEST_MAIN(TstMultiSeqEditDlg)
#include "tst_multi_seq_edit_dlg.moc"
} // namespace tst_multi_seq_edit_dlg
