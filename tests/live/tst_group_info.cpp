// The name dialog: the lengths it accepts, its two refusals, and its two modes.
#include <QtTest>

#include "live_fixture.h"
#include "test_main.h"

namespace tst_group_info {

using namespace PanelFixture;

class TstGroupInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void confirmChecksLength_data();
    void confirmChecksLength();
    void addAndEditModes();
    void cancelRejects();

private:
    // Made anew for every data row, so the texts and types a row checks come from its own dialog.
    Notices* m_notices = nullptr;
};

void TstGroupInfo::init()
{
    m_notices = new Notices;
}

void TstGroupInfo::cleanup()
{
    delete m_notices;
}

void TstGroupInfo::confirmChecksLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");  // empty: accepted
    QTest::newRow("empty") << "" << "The name cannot be empty.";
    QTest::newRow("one character") << "A" << "";
    QTest::newRow("63 characters") << QString(63, 'x') << "";
    QTest::newRow("64 characters") << QString(64, 'x') << "The name too long.";
    // Blanks are neither trimmed nor treated as empty: the row expects all three back from
    // GetGroupName().
    QTest::newRow("blanks only, kept") << "   " << "";
    // Outside the basic plane a character counts twice.
    QTest::newRow("32 wide characters") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(32) << "The name too long.";
    // Length is counted in UTF-16 units, two for this character: 31 make 62 and pass, while 32
    // make 64 and are refused like 64 plain letters.
    QTest::newRow("31 wide characters") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(31) << "";
}

void TstGroupInfo::confirmChecksLength()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    GroupInfo dlg;
    dlg.SetGroupName(name);
    // show() returns at once, unlike exec(), so a refused dialog that stays open does not block
    // the test.
    dlg.show();
    dlg.findChild<QPushButton*>("btnOk")->click();
    m_notices->Settle();
    if (refusal.isEmpty()) {
        // A dialog's result starts out as Rejected, so Accepted can only come from the click.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.GetGroupName(), name);
        QVERIFY(m_notices->texts.isEmpty());
    } else {
        // A refusal leaves the dialog open with the typed name intact, so the user can correct it.
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.GetGroupName(), name);
        QCOMPARE(m_notices->texts, QStringList{refusal});
        QCOMPARE(m_notices->types, QList<int>{0});
    }
}

void TstGroupInfo::addAndEditModes()
{
    GroupInfo add;
    QCOMPARE(add.windowTitle(), QString("Group Info"));
    QCOMPARE(add.findChild<QPushButton*>("btnOk")->text(), QString("Add"));
    QCOMPARE(add.findChild<QPushButton*>("btnCancel")->text(), QString("Cancel"));
    CustomEdit* edit = add.findChild<CustomEdit*>("oGroupInfoAddEdit");
    QVERIFY(edit);
    // One more than the longest accepted name of 63, so a name that is too long can still be
    // entered and then refused with a notice.
    QCOMPARE(edit->maxLength(), 64);
    QVERIFY(add.GetGroupName().isEmpty());

    GroupInfo edit2;
    // Setting a name is what switches the dialog from adding to editing: the button reads "OK"
    // here and "Add" on the untouched dialog above.
    edit2.SetGroupName("Gate");
    QCOMPARE(edit2.findChild<QPushButton*>("btnOk")->text(), QString("OK"));
    QCOMPARE(edit2.GetGroupName(), QString("Gate"));
}

void TstGroupInfo::cancelRejects()
{
    GroupInfo dlg;
    dlg.SetGroupName("Gate");
    // exec() blocks until the dialog closes, so the click is queued beforehand and runs inside its
    // event loop. With &dlg as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dlg, [&dlg]() { dlg.findChild<QPushButton*>("btnCancel")->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
}

HALVERN_TEST_MAIN(TstGroupInfo)
#include "tst_group_info.moc"
} // namespace tst_group_info
