// The access-control tabs over the demo site (personnel with a person's cards, entry/exit
// records after a search) and the person and card dialogs, on a real X server with the
// shipped style sheet; the pictures are kept.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "access_ctrl_card_dlg.h"
#include "access_ctrl_chn_form.h"
#include "access_ctrl_form.h"
#include "access_fixture.h"
#include "access_ctrl_person_dlg.h"
#include "access_ctrl_person_form.h"
#include "access_ctrl_rcd_form.h"
#include "acs_person_model_ex.h"
#include "acs_person_view_ex.h"
#include "rcd_model_ex.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_access_ctrl_screens {

namespace {
// Puts the access-control forms, dialogs and complete page on screen with demo data and checks the
// pictures for expected texts and blank buttons. The tests that work in this process show a
// window, wait until it is exposed, fill it where needed, wait for painting, then shoot and
// examine the image. They share the site and login made in initTestCase(). The last test instead
// starts the page host as a separate process with its own home directory and captures the whole
// screen.
const QString kShotDir = QStringLiteral(HALVERN_SCREENSHOT_DIR);
} // namespace

class TstAccessCtrlScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void personnelTab();
    void recordsTab();
    void personDialog();
    void cardDialog();
    void accessPage();
    void hostProgram();

private:
    // One site serves the whole run, so a test that changed stored data would change it for those
    // after it.
    std::unique_ptr<TestSite> m_site;
};

void TstAccessCtrlScreens::initTestCase()
{
    // Naming the style keeps the base look independent of the desktop's default before the shipped
    // sheet is applied.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(kShotDir));
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAccessCtrlScreens::personnelTab()
{
    AccessCtrlPersonForm form;
    form.resize(1300, 500);
    form.move(10, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE_WITH_TIMEOUT(form.Model()->rowCount(), 12, kServiceWaitMs);
    // Bob Carter's cards: select his row, as a click does.
    int row = 0;
    // Column 1 holds the name. If no row matches, the loop ends with row equal to rowCount(), one
    // past the last row.
    while (row < form.Model()->rowCount() && form.Model()->index(row, 1).data().toString() != "Bob Carter")
        ++row;
    form.View()->selectRow(row);
    // The slot is called directly with the id the view reports as current, so the row has to be
    // selected first.
    form.SelectPersonSlot(form.View()->CurrentPersonId());
    auto* cards = form.findChild<QTableWidget*>("tableWidgetCard");
    QCOMPARE(cards->rowCount(), 2);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, kShotDir, QStringLiteral("access_personnel_tab"));
    QVERIFY(HasContent(shot));
    // An empty string is the passing result here and for FirstBlankButton(); anything else appears
    // in the failure message. The last text is read from the card table, so it follows the demo
    // data.
    QCOMPARE(MissingText(shot, &form, {"Bob Carter", "Assign Access Cards", "Female", cards->item(0, 1)->text()}),
        QString());
    QVERIFY(ShotShowsWidget(shot, &form, cards->cellWidget(0, 2)->findChild<QPushButton*>()));
    QCOMPARE(FirstBlankButton(&form), QString());
}

void TstAccessCtrlScreens::recordsTab()
{
    AccessCtrlRcdForm form;
    form.resize(1400, 600);
    form.move(10, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Several buttons share this object name, so the third is taken by position, where findChild()
    // would give just one match. at() requires that at least three exist.
    QTest::mouseClick(form.findChildren<QPushButton*>("rcdformLabel1").at(2), Qt::LeftButton);
    form.on_btnQuery_clicked();
    QCOMPARE(form.Model()->rowCount(), 20);
    // The model holds one page while the total counts the whole result: 20 rows loaded out of more
    // than 400 found.
    QVERIFY(form.TotalCount() > 400);
    form.Model()->setData(form.Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, kShotDir, QStringLiteral("access_records_tab"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &form, {"Search", "Authorization", "Per Page"}),
        QString());
    QCOMPARE(FirstBlankButton(&form), QString());
}

void TstAccessCtrlScreens::personDialog()
{
    AccessCtrlPersonDlg dlg(2);
    dlg.move(10, 10);
    // exec() would run its own event loop and not return until the dialog closed, so the checks
    // below need show().
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, kShotDir, QStringLiteral("access_person_dialog"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"Personal Info", "Bob Carter", "Department"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstAccessCtrlScreens::cardDialog()
{
    AccessCtrlCardDlg dlg(2, "Bob Carter");
    dlg.move(10, 10);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, kShotDir, QStringLiteral("access_card_dialog"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"Add Card", "Bob Carter", "Card Number"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstAccessCtrlScreens::accessPage()
{
    using namespace AccessFixture;
    AccessCtrlForm page;
    page.resize(1400, 650);
    page.move(10, 10);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.InitPage();
    auto* tabs = page.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->count(), 3);
    Pick(page.ChnForm(), kDoorCtrl);
    QVERIFY(Table(page.ChnForm())->rowCount() > 0);
    QVERIFY(WaitPainted(&page));
    QImage shot = ShootScreen(&page, kShotDir, QStringLiteral("access_page_doors"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"Manual Control", "Entry/Exit Records", "Personnel Management"}), QString());
    QCOMPARE(FirstBlankButton(&page), QString());

    // The picture can show only the current tab, so each form is brought to the front before it is
    // filled and shot.
    tabs->setCurrentWidget(page.RcdForm());
    QTest::mouseClick(page.RcdForm()->findChildren<QPushButton*>("rcdformLabel1").at(2), Qt::LeftButton);
    page.RcdForm()->on_btnQuery_clicked();
    QCOMPARE(page.RcdForm()->Model()->rowCount(), 20);
    QVERIFY(WaitPainted(&page));
    shot = ShootScreen(&page, kShotDir, QStringLiteral("access_page_records"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"Entry/Exit Records", "Authorization"}), QString());
    QCOMPARE(FirstBlankButton(&page), QString());

    tabs->setCurrentWidget(page.PersonForm());
    QTRY_COMPARE_WITH_TIMEOUT(page.PersonForm()->Model()->rowCount(), 12, kServiceWaitMs);
    QVERIFY(WaitPainted(&page));
    shot = ShootScreen(&page, kShotDir, QStringLiteral("access_page_personnel"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &page, {"Personnel Management", "Lena Novak"}), QString());
    QCOMPARE(FirstBlankButton(&page), QString());
}

void TstAccessCtrlScreens::hostProgram()
{
    // Declared before the process so that it is destroyed after it: the directory must exist as
    // long as the program uses it.
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), QStringLiteral("xcb"));
    QVERIFY(PrepareAutoLogin(env.value(QStringLiteral("SVCSIM_HOME"))));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(HALVERN_ACCESS_HOST_PATH));
    // Without a name the host would open the alarm page, whose title does not match the one
    // awaited below.
    program.setArguments({QStringLiteral("access")});
    QByteArray output;
    QVERIFY2(StartUntilWindow(program, QStringLiteral("\"Access Control Page\""), &output), output.constData());
    QCOMPARE(program.state(), QProcess::Running);
    QImage screen;
    // A window can exist before its contents are drawn, so the screen is grabbed again until it
    // has content. Window 0 means the whole screen; the page belongs to another process, so there
    // is no widget here to shoot.
    QVERIFY(QTest::qWaitFor(
        [&screen] {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return HasContent(screen);
        },
        kServiceWaitMs));
    // Keeps the pictures of different languages apart: a language "DE" would give
    // access_page_program_de.png, an empty one access_page_program.png.
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    QVERIFY(screen.save(kShotDir + QStringLiteral("/access_page_program%1.png").arg(suffix)));
    // kill() ends the program without asking it to close. The wait, at most ten seconds, lets it
    // finish before the temporary home is removed.
    program.kill();
    program.waitForFinished(10000);
}

HALVERN_TEST_MAIN(TstAccessCtrlScreens)
#include "tst_access_ctrl_screens.moc"
} // namespace tst_access_ctrl_screens
