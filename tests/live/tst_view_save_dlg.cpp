// The save dialog: what it offers for a current item, the name rule, and what the caller
// reads back after OK.
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "custom_edit.h"
#include "notices.h"
#include "test_main.h"
#include "view_save_dlg.h"

namespace tst_view_save_dlg {

// Runs the save dialog through a table of cases: a current view is set, radio buttons are clicked,
// a name is entered and OK is pressed. Each row gives the expected state of the controls, whether
// OK accepts or refuses with a notice, and what IsSaveAs hands back. A second test covers the form
// itself, the length limit of the name and Cancel. Notices are collected anew for each row.
class TstViewSaveDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choices_data();
    void choices();
    void formAndNameLimit();

private:
    Notices* m_notices = nullptr;
};

void TstViewSaveDlg::init() { m_notices = new Notices; }

void TstViewSaveDlg::cleanup() { delete m_notices; }

void TstViewSaveDlg::choices_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clicks");      // radio buttons clicked in turn: "as", "save"
    QTest::addColumn<QString>("entered");     // text put into the name edit
    QTest::addColumn<QString>("saveText");    // "" when Save is disabled
    QTest::addColumn<bool>("editEnabled");    // after the clicks
    QTest::addColumn<QString>("refusal");     // "" when OK accepts
    // Null and empty differ here: null means that IsSaveAs is false, while "" means that it is
    // true with an empty name.
    QTest::addColumn<QString>("saveAsName");  // null when IsSaveAs answers false

    const QString empty = "The name cannot be empty.";
    // Ids -1 and 0 both count as no current view, so Save is disabled and Save As is preselected.
    QTest::newRow("no current view, no name") << -1LL << "" << "" << "" << "" << true << empty << "";
    QTest::newRow("id 0, named") << 0LL << "Old" << "" << "Lobby" << "" << true << "" << "Lobby";
    QTest::newRow("custom view saved over") << 6LL << "Front Door" << "" << "ignored" << "Save (Front Door)" << false
                                            << "" << QString();
    // The name rule applies to Save As only, so an empty edit does not stop saving over the
    // current view.
    QTest::newRow("custom view, empty edit, Save") << 6LL << "Front Door" << "" << "" << "Save (Front Door)" << false
                                                   << "" << QString();
    QTest::newRow("switched to Save As") << 6LL << "Front Door" << "as" << "Yard" << "Save (Front Door)" << true << ""
                                         << "Yard";
    QTest::newRow("switched to Save As, no name") << 6LL << "Front Door" << "as" << "" << "Save (Front Door)" << true
                                                  << empty << "";
    // Going back to Save disables the edit again and lifts the name rule, so OK accepts.
    QTest::newRow("Save As and back") << 6LL << "Front Door" << "as save" << "" << "Save (Front Door)" << false << ""
                                      << QString();
    // Ids are 64-bit: one above 2^32 is a current view, not "none".
    QTest::newRow("id above 32 bits") << (1LL << 32) << "Big" << "" << "" << "Save (Big)" << false << "" << QString();
}

void TstViewSaveDlg::choices()
{
    QFETCH(qlonglong, id);
    QFETCH(QString, name);
    QFETCH(QString, clicks);
    QFETCH(QString, entered);
    QFETCH(QString, saveText);
    QFETCH(bool, editEnabled);
    QFETCH(QString, refusal);
    QFETCH(QString, saveAsName);

    ViewSaveDlg dlg;
    // Called before show(), so the checks below see the state the user would first meet.
    dlg.SetCurrentView(id, name);
    dlg.show();
    QRadioButton* save = dlg.findChild<QRadioButton*>("btnSave");
    QRadioButton* saveAs = dlg.findChild<QRadioButton*>("btnSaveAs");
    CustomEdit* edit = dlg.findChild<CustomEdit*>("oViewName");
    QVERIFY(save && saveAs && edit);

    QCOMPARE(save->isEnabled(), !saveText.isEmpty());
    if (!saveText.isEmpty()) {
        QCOMPARE(save->text(), saveText);
        QVERIFY(save->isChecked());
        QVERIFY(!edit->isEnabled());
    } else {
        QVERIFY(saveAs->isChecked());
        QVERIFY(edit->isEnabled());
    }
    // Clicks in the order written: "as save" picks Save As, then Save. An empty string clicks
    // nothing.
    for (const QString& click : clicks.split(' ', Qt::SkipEmptyParts))
        (click == "as" ? saveAs : save)->click();
    QCOMPARE(edit->isEnabled(), editEnabled);
    QVERIFY(save->isChecked() != saveAs->isChecked());
    // Set from code, so the text gets in even while the edit is disabled. The "ignored" row relies
    // on this.
    edit->setText(entered);

    dlg.findChild<QPushButton*>("btnOk")->click();
    m_notices->Settle();
    if (refusal.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        QVERIFY(m_notices->texts.isEmpty());
    } else {
        // A refused OK leaves the dialog open, so the name can be corrected.
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_notices->texts, QStringList{refusal});
        QCOMPARE(m_notices->types, QList<int>{0});
    }

    // A marker value shows whether IsSaveAs writes to its argument. When it answers false, the
    // caller's string must stay as it was.
    QString out = "untouched";
    QCOMPARE(dlg.IsSaveAs(out), !saveAsName.isNull());
    QCOMPARE(out, saveAsName.isNull() ? QString("untouched") : saveAsName);
}

void TstViewSaveDlg::formAndNameLimit()
{
    ViewSaveDlg dlg;
    QCOMPARE(dlg.windowTitle(), QString("Save View"));
    QVERIFY(dlg.findChild<QPushButton*>("btnOk"));
    QVERIFY(!dlg.findChild<QPushButton*>("btnOK"));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QButtonGroup* group = dlg.findChild<QButtonGroup*>();
    QVERIFY(group && group->exclusive());
    // With exactly two buttons in an exclusive group, choosing one always releases the other.
    QCOMPARE(group->buttons().size(), 2);

    dlg.SetCurrentView(-1, QString());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CustomEdit* edit = dlg.findChild<CustomEdit*>("oViewName");
    edit->setFocus();
    // Typed key by key, as a user would: of 25 characters the first 20 are kept and the rest
    // dropped.
    QTest::keyClicks(edit, QString(25, 'v'));
    QCOMPARE(edit->text(), QString(20, 'v'));

    // Cancel rejects, and the renamed buttons stay connected.
    dlg.findChild<QPushButton*>("btnCancel")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

HALVERN_TEST_MAIN(TstViewSaveDlg)
#include "tst_view_save_dlg.moc"
} // namespace tst_view_save_dlg
