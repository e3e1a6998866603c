// The add-preset dialog against the stand-in: the duplicate-name rule over a channel's
// presets, the empty-field texts, the fields' input rules and a failed preset read.
#include "live_add_preset.h"
#include "ptz_dialog_fixture.h"
#include "test_main.h"

namespace tst_live_add_preset {

using namespace ptz_test;

// Drives the add-preset dialog as a user would: each case builds the dialog on the stack, fills
// the number and name fields through Type, clicks a button and reads back the result, the field
// texts or the notices. The _data functions supply rows to the case of the same name. The cases
// share m_site, which init replaces before each row, so a preset changed in one row cannot reach
// the next. Typing goes through Type because it ends with editingFinished, which a plain setText
// does not emit.
class TstLiveAddPreset : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void ok_data();
    void ok();
    void numberField_data();
    void numberField();
    void nameField_data();
    void nameField();
    void failedReadComparesNothing();
    void cancel();

private:
    // Replaced by init and released by cleanup; the dialogs are locals of the cases, so they are
    // gone before the site is.
    std::unique_ptr<TestSite> m_site;
};

void TstLiveAddPreset::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // The rows of ok and failedReadComparesNothing depend on exactly these two numbers and names.
    SetPresets(GateChannel(), {{7, "Seven"}, {8, "Eight"}});
}

void TstLiveAddPreset::cleanup()
{
    m_site.reset();
}

void TstLiveAddPreset::form()
{
    LiveAddPreset dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Preset"));
    QVERIFY(dlg.findChild<QPushButton*>("btnOk"));
    QVERIFY(dlg.findChild<QPushButton*>("btnCancel"));
    QVERIFY(!dlg.findChild<QPushButton*>("oOkBtn"));
    // Until SetChannel is called the dialog holds -1.
    QCOMPARE(dlg.GetChannel(), -1LL);
}

void TstLiveAddPreset::ok_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");   // empty: accepted

    const QString exists = QStringLiteral("The preset name already exists. Please try another one.");
    QTest::newRow("another preset's name") << "8" << "Seven" << exists;
    QTest::newRow("unused number, used name") << "9" << "Eight" << exists;
    // A preset does not clash with itself: "Seven" is refused for number 8 but accepted for 7,
    // which already bears it.
    QTest::newRow("own name") << "7" << "Seven" << QString();
    QTest::newRow("new name for an existing number") << "7" << "Brand" << QString();
    QTest::newRow("unused name") << "9" << "Nine" << QString();
    // Names are compared with case, so "seven" does not clash with "Seven".
    QTest::newRow("differs only in case") << "9" << "seven" << QString();
    QTest::newRow("empty number") << "" << "Nine" << QStringLiteral("Preset number ranges from 1 to 255.");
    QTest::newRow("empty name") << "9" << "" << QStringLiteral("Please enter the preset name.");
}

void TstLiveAddPreset::ok()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, notice);

    Notices notices;
    LiveAddPreset dlg(nullptr);
    // A channel id beyond 32 bits is kept whole.
    dlg.SetChannel(GateChannel());
    QCOMPARE(dlg.GetChannel(), GateChannel());
    dlg.show();
    Type(dlg.findChild<QLineEdit*>("oNumber"), number);
    Type(dlg.findChild<QLineEdit*>("oName"), name);
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    notices.Settle();

    if (notice.isEmpty()) {
        QCOMPARE(notices.texts, QStringList());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CResourceBean preset;
        dlg.GetPresetInfo(preset);
        QCOMPARE(preset.lNumber, number.toLongLong());
        QCOMPARE(QString::fromStdString(preset.strName), name);
    } else {
        QCOMPARE(notices.texts, QStringList{notice});
        QCOMPARE(notices.types, QList<int>{0});
        QVERIFY(dlg.isVisible());
        // Rejected is also the result of a dialog that has not finished, so the visibility check
        // above is what shows that it stayed open.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
}

void TstLiveAddPreset::numberField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Out-of-range numbers are moved to the nearer end of 1 to 255, here 0 to 1 and in the next
    // row 300 to 255.
    QTest::newRow("below") << "0" << "1";
    QTest::newRow("above") << "300" << "255";
    // The fourth key is dropped while typing; 123 is in range and stays as it is.
    QTest::newRow("three digits at most") << "1234" << "123";
    QTest::newRow("digits only") << "4a-5" << "45";
    QTest::newRow("in range") << "42" << "42";
}

void TstLiveAddPreset::numberField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LiveAddPreset dlg(nullptr);
    dlg.show();
    QLineEdit* edit = dlg.findChild<QLineEdit*>("oNumber");
    Type(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void TstLiveAddPreset::nameField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("eleventh character") << "abcdefghijk" << "abcdefghij";
    // Excluded characters do not use up the limit of ten: the thirteen letters a to m are typed,
    // and the first ten remain.
    QTest::newRow("excluded characters") << "a/b\\c:d*e?f'g\"h<i>j|k%l&m" << "abcdefghij";
    QTest::newRow("blanks and letters") << "North Gate" << "North Gate";
}

void TstLiveAddPreset::nameField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LiveAddPreset dlg(nullptr);
    dlg.show();
    QLineEdit* edit = dlg.findChild<QLineEdit*>("oName");
    Type(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void TstLiveAddPreset::failedReadComparesNothing()
{
    Notices notices;
    SimControl::ForceResult("PtzGetPresetList", 5023, 1);
    LiveAddPreset dlg(nullptr);
    dlg.SetChannel(GateChannel());
    dlg.show();
    Type(dlg.findChild<QLineEdit*>("oNumber"), "8");
    // "Seven" belongs to preset 7, so number 8 would be refused if the list had been read.
    // Acceptance without a notice shows that a failed read skips the comparison.
    Type(dlg.findChild<QLineEdit*>("oName"), "Seven");
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    notices.Settle();
    QCOMPARE(notices.texts, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TstLiveAddPreset::cancel()
{
    LiveAddPreset dlg(nullptr);
    dlg.SetChannel(GateChannel());
    dlg.show();
    Type(dlg.findChild<QLineEdit*>("oNumber"), "9");
    Type(dlg.findChild<QLineEdit*>("oName"), "Nine");
    QSignalSpy rejected(&dlg, &QDialog::rejected);
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dlg.isVisible());
}

HALVERN_TEST_MAIN(TstLiveAddPreset)
#include "tst_live_add_preset.moc"
} // namespace tst_live_add_preset
