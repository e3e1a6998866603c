// The plan wizard's basic info step and its three link action panels on a real X server
// with the shipped style sheet, over the demo site, kept as PNGs for people to look at.
// Fails when a visible button is blank.
#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "alarm_config_link_info.h"
#include "alarm_config_link_live.h"
#include "alarm_config_link_preset.h"
#include "alarm_config_link_switch.h"
#include "screen_shot.h"
#include "test_site.h"
#include "tree_view_ex.h"

namespace {

// One colour only: a button that shows neither text nor icon.
bool OneColour(const QImage& image)
{
    // The top-left pixel is the reference, so one differing pixel ends the search. An image
    // without pixels skips both loops and returns true, so an empty grab counts as blank.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

} // namespace

class TstAlarmPlanLinksScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    // Stays null until initTestCase gets past the style sheet and directory checks. Deleting null
    // does nothing, so cleanupTestCase also works after an early failure.
    TestSite* m_site = nullptr;
};

void TstAlarmPlanLinksScreens::initTestCase()
{
    // Comes before the widgets are built, so they are polished with the shipped look. A failed
    // check here returns at once, and QtTest then runs none of the shots.
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmPlanLinksScreens::cleanupTestCase()
{
    delete m_site;
}

void TstAlarmPlanLinksScreens::shots_data()
{
    // The one column does two jobs: it picks the widget in shots() and is passed to ShootScreen
    // with the picture directory. A new row needs its own branch there, because an unknown name
    // falls through to the switch panel.
    QTest::addColumn<QString>("name");
    QTest::newRow("basic info") << "alarm_plan_basic_info";
    QTest::newRow("live view") << "alarm_plan_link_live";
    QTest::newRow("goto preset") << "alarm_plan_link_preset";
    QTest::newRow("alarm output") << "alarm_plan_link_switch";
}

void TstAlarmPlanLinksScreens::shots()
{
    QFETCH(QString, name);

    // Owns whichever widget the row builds. Each branch hands its widget over before filling it,
    // so a check that returns early still frees it.
    std::unique_ptr<QWidget> window;
    if (name == QLatin1String("alarm_plan_basic_info")) {
        auto* page = new AlarmConfigLinkInfo;
        window.reset(page);
        CAlarmPlanInfo plan;
        plan.lId = 1;
        plan.lTemplateId = 3;
        plan.nSound = 1;
        plan.nEnable = 1;
        plan.strName = "Entrance alarms";
        plan.strSoundText = "${4} at ${1}, ${3}";
        plan.strRemarks = "Gate camera and front door";
        page->SetPlanInfo(plan);
    } else if (name == QLatin1String("alarm_plan_link_live")) {
        auto* panel = new AlarmConfigLinkLive;
        window.reset(panel);
        std::list<CLinkLiveBean> actions{
            CLinkLiveBean(MakeChnId(1, 1), 30), CLinkLiveBean(MakeChnId(3, 1), 300), CLinkLiveBean(MakeChnId(1, 5), 20)};
        panel->SetLinkActions(actions);
        panel->resize(577, 394);
    } else if (name == QLatin1String("alarm_plan_link_preset")) {
        auto* panel = new AlarmConfigLinkPreset;
        window.reset(panel);
        // Two default-built entries. Only the first gets an nPreset; the second keeps what its
        // constructor gives, so the picture covers both cases.
        std::list<CLinkPresetBean> actions(2);
        actions.front().lChnId = MakeChnId(1, 1);
        actions.front().nPreset = 2;
        actions.back().lChnId = MakeChnId(3, 1);
        panel->SetLinkActions(actions);
        panel->resize(556, 300);
    } else {
        auto* panel = new AlarmConfigLinkSwitch;
        window.reset(panel);
        std::list<CLinkSwitchBean> actions(2);
        actions.front().lOutChn = MakeChnId(1, 23);
        actions.back().lOutChn = MakeChnId(1, 24);
        panel->SetLinkActions(actions);
        panel->resize(556, 300);
    }
    // Collapsed branches would leave their child rows out of the picture. The basic info row goes
    // through the same loop, which does nothing if the page holds no such view.
    for (TreeViewEx* view : window->findChildren<TreeViewEx*>())
        view->expandAll();
    window->show();
    // Nothing is sure to be painted before the window system exposes the window. The extra 200 ms
    // keep the event loop running so that late layout and repaint work is done before the shot.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(200);

    const QImage shot = ShootScreen(window.get(), QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
    QVERIFY(HasContent(shot));
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // findChildren also returns buttons that are hidden, and these have nothing to show. Under
        // 4 pixels of width there is no room for a text or an icon, so a plain colour proves
        // nothing there.
        if (!button->isVisible() || button->width() < 4)
            continue;
        // Grabs the button by itself, so what lies around it can't hide a blank face. The first
        // blank button ends the row, and its object name is the failure message.
        QVERIFY2(!OneColour(button->grab().toImage()), qPrintable(button->objectName()));
    }
}

QTEST_MAIN(TstAlarmPlanLinksScreens)
#include "tst_alarm_plan_links_screens.moc"
