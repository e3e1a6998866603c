// The access-control tabs over the demo site (personnel with a person's cards, entry/exit
// records after a search) and the person and card dialogs, on a real X server with the
// shipped style sheet; the pictures are kept.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QTableWidget>
#include <QtTest>

#include "access_ctrl_card_dlg.h"
#include "access_ctrl_person_dlg.h"
#include "access_ctrl_person_form.h"
#include "access_ctrl_rcd_form.h"
#include "acs_person_model_ex.h"
#include "acs_person_view_ex.h"
#include "rcd_model_ex.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_site.h"

namespace {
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

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAccessCtrlScreens::initTestCase()
{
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
    while (row < form.Model()->rowCount() && form.Model()->index(row, 1).data().toString() != "Bob Carter")
        ++row;
    form.View()->selectRow(row);
    form.SelectPersonSlot(form.View()->CurrentPersonId());
    auto* cards = form.findChild<QTableWidget*>("tableWidgetCard");
    QCOMPARE(cards->rowCount(), 2);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, kShotDir, QStringLiteral("access_personnel_tab"));
    QVERIFY(HasContent(shot));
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
    QTest::mouseClick(form.findChildren<QPushButton*>("rcdformLabel1").at(2), Qt::LeftButton);
    form.on_btnQuery_clicked();
    QCOMPARE(form.Model()->rowCount(), 20);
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

QTEST_MAIN(TstAccessCtrlScreens)
#include "tst_access_ctrl_screens.moc"
