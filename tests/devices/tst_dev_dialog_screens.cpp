// The device dialogs on a real X server with the shipped style sheet, kept as PNGs for
// people to look at: the add dialog's three modes, the edit dialog's two, "Select Group".
#include <QDir>
#include <QRadioButton>
#include <QtTest>

#include "dev_encode_info.h"
#include "dev_encode_manage_edit_dlg.h"
#include "dev_fixture.h"
#include "dev_select_group_dlg.h"
#include "ip_address.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"

namespace tst_dev_dialog_screens {

using namespace DevFixture;

namespace {

// A shot of the dialog once painted; it shows texts and no blank button.
void Shoot(QWidget* dlg, const char* name, const QStringList& texts)
{
    // A failed QVERIFY or QCOMPARE here marks the test as failed but returns only from this
    // helper, so the calling test runs on after it.
    dlg->show();
    QVERIFY(WaitPainted(dlg));
    const QImage shot = ShootScreen(dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    // Comparing with an empty string, rather than testing a bool, makes a failure print the text
    // that is missing. The blank-button check works the same way.
    QCOMPARE(MissingText(shot, dlg, texts), QString());
    QCOMPARE(FirstBlankButton(dlg), QString());
}

} // namespace

// Each test builds its dialog on the stack and hands it to Shoot, so no dialog outlives its test
// row; only the logged-in site is shared.
class TstDevDialogScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addDialog_data();
    void addDialog();
    void editDialog_data();
    void editDialog();
    void selectGroup();

private:
    TestSite* m_site = nullptr;
};

void TstDevDialogScreens::initTestCase()
{
    // Comes before any dialog is built, so each one is shot with the style already in place.
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstDevDialogScreens::cleanupTestCase()
{
    delete m_site;
}

void TstDevDialogScreens::addDialog_data()
{
    // The radio column holds the object name of the button to click, not its label; file is the
    // name of the picture, which must differ per row or one shot would replace another.
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("file");

    QTest::newRow("IP/Domain") << "oSingle"
                               << "dev_add_single";
    QTest::newRow("IP Segment") << "oMultiple"
                                << "dev_add_segment";
    QTest::newRow("dynamic DNS") << "oDdns"
                                 << "dev_add_ddns";
}

void TstDevDialogScreens::addDialog()
{
    QFETCH(QString, radio);
    QFETCH(QString, file);

    DevEncodeInfo dlg(nullptr);
    dlg.show();
    dlg.findChild<QRadioButton*>(radio)->click();
    // All three modes run the same input, so fields are filled whether or not the chosen mode uses
    // them.
    Type(&dlg, "oDevNameEdit", "Gate camera");
    Type(&dlg, "oDevAddr", "192.168.1.64");
    dlg.findChild<IpAddress*>("oIpStart")->SetText("192.168.1.10");
    dlg.findChild<IpAddress*>("oIpEnd")->SetText("192.168.1.20");
    Type(&dlg, "oUserEdit", "admin");
    Type(&dlg, "oPasswordEdit", "secret");
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid throughout Shoot. Only the user name is required in the shot, as one list serves all
    // three rows.
    Shoot(&dlg, file.toLatin1().constData(), {"admin"});
}

void TstDevDialogScreens::editDialog_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("file");

    QTest::newRow("one device") << false << "dev_edit_single";
    QTest::newRow("batch") << true << "dev_edit_batch";
}

void TstDevDialogScreens::editDialog()
{
    QFETCH(bool, batch);
    QFETCH(QString, file);

    CDeviceBean dev;
    // Device 3 must exist on the site: a failed read ends the row here, before a dialog is built
    // from an unfilled record.
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(3, dev), 0);
    // Both rows use the same device, so the batch flag alone makes the difference between the two
    // pictures.
    DevEncodeManageEditDlg dlg(dev, nullptr, batch);
    Shoot(&dlg, file.toLatin1().constData(), {"OK"});
}

void TstDevDialogScreens::selectGroup()
{
    DevSelectGroupDlg dlg(nullptr);
    Shoot(&dlg, "dev_select_group", {"OK"});
}

HALVERN_TEST_MAIN(TstDevDialogScreens)
#include "tst_dev_dialog_screens.moc"
} // namespace tst_dev_dialog_screens
