// The access-control page over the stand-in: rights asked, tabs by rights, and the
// rebuild at each showing.
#include <QTabWidget>
#include <QtTest>

#include "access_ctrl_chn_form.h"
#include "access_ctrl_form.h"
#include "access_ctrl_person_form.h"
#include "access_ctrl_rcd_form.h"
#include "access_fixture.h"
#include "acs_person_model_ex.h"
#include "client_codes.h"
#include "notices.h"
#include "rcd_model_ex.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_access_ctrl_form.h"
#include "ui_access_ctrl_rcd_form.h"

namespace tst_access_ctrl_form {

using namespace AccessFixture;

// Checks which rights the page queries, which tabs it builds from the answers and what a repeated
// showing clears. Each test function and each data row runs between its own init() and cleanup(),
// with a newly built site and login. The page is constructed inside the test and asks for its
// rights in InitPage(), not in its constructor; a second InitPage() or OnPageShow() must then
// bring the existing forms into line. Rights are withdrawn and recorded calls read back through
// SimControl.
class TstAccessCtrlForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rightsAskedInOrder();
    void tabsByRights_data();
    void tabsByRights();
    void showingAgainRebuilds();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
};

void TstAccessCtrlForm::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    m_notices.reset(new Notices);
}

void TstAccessCtrlForm::cleanup()
{
    m_notices.reset();
    m_site.reset();
}

void TstAccessCtrlForm::rightsAskedInOrder()
{
    AccessCtrlForm page;
    // Construction asks for nothing.
    QVERIFY(SimControl::CallsOf("SessionQueryUserPermission").empty());
    page.InitPage();
    std::vector<std::string> asked;
    for (const SimControl::Call& call : SimControl::CallsOf("SessionQueryUserPermission"))
        asked.push_back(call.args);
    // Both the numbers and their order count: a query left out, repeated or moved fails the
    // comparison. The arguments are recorded as text, hence the strings.
    QCOMPARE(asked, (std::vector<std::string>{"16", "17", "18"}));
}

// Each row lists the rights to withdraw and the captions that must remain, left to right. Together
// the rows tie 16 to Entry/Exit Records, 17 to Manual Control and 18 to Personnel Management.
void TstAccessCtrlForm::tabsByRights_data()
{
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("all") << QList<int>{} << QStringList{"Manual Control", "Entry/Exit Records", "Personnel Management"};
    QTest::newRow("no 18") << QList<int>{18} << QStringList{"Manual Control", "Entry/Exit Records"};
    QTest::newRow("no 17") << QList<int>{17} << QStringList{"Entry/Exit Records", "Personnel Management"};
    QTest::newRow("only 18") << QList<int>{16, 17} << QStringList{"Personnel Management"};
    QTest::newRow("only 16") << QList<int>{17, 18} << QStringList{"Entry/Exit Records"};
    QTest::newRow("none") << QList<int>{16, 17, 18} << QStringList{};
}

void TstAccessCtrlForm::tabsByRights()
{
    QFETCH(QList<int>, missing);
    QFETCH(QStringList, tabs);
    AccessCtrlForm page;
    page.resize(1300, 700);
    page.show();
    // A first initialisation with every right, the last tab current, so that a missing
    // right must hide a form that was showing.
    page.InitPage();
    page.Form()->tabWidget->setCurrentIndex(2);
    for (int right : missing)
        SimControl::Grant(right, false);
    page.InitPage();
    QTabWidget* tabWidget = page.Form()->tabWidget;
    QStringList captions;
    for (int i = 0; i < tabWidget->count(); ++i)
        captions << tabWidget->tabText(i);
    QCOMPARE(captions, tabs);
    // QTabWidget reports -1 when it has no tabs. Otherwise the first remaining tab must be
    // current, although index 2 was chosen before.
    QCOMPARE(tabWidget->currentIndex(), tabs.isEmpty() ? -1 : 0);
    // A form without its tab is hidden; the first tab's form shows.
    const QList<QPair<QWidget*, QString>> forms{{page.ChnForm(), "Manual Control"},
        {page.RcdForm(), "Entry/Exit Records"}, {page.PersonForm(), "Personnel Management"}};
    for (const auto& form : forms) {
        // Both indexOf() calls give -1 for something absent, so one comparison covers present and
        // missing tabs. With 17 withdrawn, the door form gives -1 on both sides, the records form
        // 0 and the personnel form 1.
        QCOMPARE(tabWidget->indexOf(form.first), tabs.indexOf(form.second));
        if (!tabs.contains(form.second))
            QVERIFY(form.first->isHidden());
    }
    if (!tabs.isEmpty())
        QVERIFY(tabWidget->currentWidget()->isVisible());
    // Every form stays a child of the tab widget.
    for (QWidget* form : {static_cast<QWidget*>(page.ChnForm()), static_cast<QWidget*>(page.RcdForm()),
             static_cast<QWidget*>(page.PersonForm())})
        QVERIFY(tabWidget->isAncestorOf(form));
}

void TstAccessCtrlForm::showingAgainRebuilds()
{
    AccessCtrlForm page;
    page.resize(1300, 700);
    page.show();
    page.InitPage();
    QTabWidget* tabWidget = page.Form()->tabWidget;
    Pick(page.ChnForm(), kDoorCtrl);
    const int doors = Table(page.ChnForm())->rowCount();
    // Guards the last check of this test: with an empty table, equal row counts before and after
    // would prove nothing.
    QVERIFY(doors > 0);

    tabWidget->setCurrentWidget(page.RcdForm());
    // The seeded records span the 30 days before the site's start: today alone holds none
    // of them in the first hour or so after midnight.
    Ui::AccessCtrlRcdForm* rcd = page.RcdForm()->Form();
    rcd->dateTimeEditStart->setDateTime(rcd->dateTimeEditEnd->dateTime().addDays(-31));
    rcd->lineEditCardNo->setText("C7");
    page.RcdForm()->on_btnQuery_clicked();
    tabWidget->setCurrentWidget(page.PersonForm());
    // The persons may arrive after the tab is made current, so the row count is polled before row
    // 0 is ticked.
    QTRY_COMPARE_WITH_TIMEOUT(page.PersonForm()->Model()->rowCount(), 12, kServiceWaitMs);
    page.PersonForm()->Model()->setData(page.PersonForm()->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    tabWidget->setCurrentWidget(page.RcdForm());
    QVERIFY(page.RcdForm()->Model()->rowCount() > 0);

    // By now the records form has a filter and results, a person is ticked and the second tab is
    // current, so the resets checked below have something to undo.
    page.OnPageShow();
    QCOMPARE(tabWidget->count(), 3);
    QCOMPARE(tabWidget->currentIndex(), 0);
    QCOMPARE(page.RcdForm()->Model()->rowCount(), 0);
    QCOMPARE(page.RcdForm()->TotalCount(), 0);
    QCOMPARE(page.RcdForm()->Form()->lineEditCardNo->text(), QString());
    // Compared without polling: OnPageShow() must have emptied the list by the time it returns.
    QCOMPARE(page.PersonForm()->Model()->rowCount(), 0);
    QVERIFY(page.PersonForm()->Model()->Ticks().Ids().isEmpty());
    QCOMPARE(Table(page.ChnForm())->rowCount(), doors);
}

HALVERN_TEST_MAIN(TstAccessCtrlForm)
#include "tst_access_ctrl_form.moc"
} // namespace tst_access_ctrl_form
