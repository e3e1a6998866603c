// The alarm plan wizard on each of its steps (editing the demo plan with its sources and
// actions) and the plan page in a test host, on a real X server with the shipped style
// sheet, kept as PNGs for people to look at. Fails when a visible button is blank.
#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "alarm_config_dialog.h"
#include "alarm_config_form.h"
#include "alarm_config_plan.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_plan_screens {

class TstAlarmPlanScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmPlanScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmPlanScreens::cleanupTestCase()
{
    delete m_site;
}

void TstAlarmPlanScreens::shots_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text"); // a text the shot shows
    QTest::newRow("wizard, basic info") << "alarm_plan_wizard_info" << 0 << "Basic Info";
    QTest::newRow("wizard, alarm source") << "alarm_plan_wizard_source" << 1 << "Alarm Source";
    QTest::newRow("wizard, trigger actions") << "alarm_plan_wizard_actions" << 2 << "Trigger Actions";
    QTest::newRow("plan page") << "alarm_plan_page" << -1 << "Add";
}

void TstAlarmPlanScreens::shots()
{
    QFETCH(QString, name);
    QFETCH(int, step);
    QFETCH(QString, text);

    std::unique_ptr<QWidget> window;
    if (step >= 0) {
        auto* wizard = new AlarmConfigDialog(1);
        window.reset(wizard);
        wizard->SwitchStep(step);
    } else {
        // The page in a plain host window, one plan ticked.
        auto* host = new QWidget;
        host->setObjectName(QStringLiteral("WidgetBK"));
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new AlarmConfigForm(host);
        layout->addWidget(page);
        AlarmConfigPlanModel* model = page->PlanList()->Model();
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        host->resize(904, 500);
        window.reset(host);
    }
    window->show();
    QVERIFY(WaitPainted(window.get()));

    const QImage shot = ShootScreen(window.get(), QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, window.get(), {text}), QString());
    QCOMPARE(FirstBlankButton(window.get()), QString());
}

HALVERN_TEST_MAIN(TstAlarmPlanScreens)
#include "tst_alarm_plan_screens.moc"
} // namespace tst_alarm_plan_screens
