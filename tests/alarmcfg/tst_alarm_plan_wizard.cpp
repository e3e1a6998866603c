// The plan wizard's linkage step (rules kept per source while the source changes, the
// counts handed to the panels, rules brought in line with the source step) and the
// wizard's steps, checks and saving over the demo site's plans and templates.
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "alarm_config_dialog.h"
#include "alarm_config_link_action.h"
#include "alarm_config_link_info.h"
#include "alarm_config_link_live.h"
#include "alarm_config_link_preset.h"
#include "alarm_config_link_switch.h"
#include "alarm_config_link_wall.h"
#include "alarm_config_source.h"
#include "alarm_config_src_list.h"
#include "plan_fixture.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_alarm_config_dialog.h"
#include "ui_alarm_config_link_action.h"
#include "ui_alarm_config_link_info.h"
#include "ui_alarm_config_source.h"

namespace tst_alarm_plan_wizard {

namespace {

// Drives the alarm plan wizard and its linkage page against a test site, mostly through the
// widgets and slots that an operator's clicks reach. The linkage tests build rules with Rule(),
// hand them over with SetLinkRules(), change sources or rows, and compare what GetLinkRules()
// returns as Describe() strings. The wizard tests open the dialog on a plan id, or on -1 for a new
// plan, move through steps 0 to 2, and check the outcome in the service and its call log. Answers
// to message boxes have to be queued before the action that raises the box.
const char* const kNoTemplate = "Please select one time template.";
const char* const kNoName = "Please enter alarm plan name.";
const char* const kNoSource = "Please add at least one alarm source.";
const char* const kTemplateGone = "The time template has been deleted.";
// CaptionStep() compares style sheets as plain text, so both strings must equal the dialog's own
// character for character.
const char* const kCurrentCaption = "QLabel{color:#FF9933;}";
const char* const kOtherCaption = "QLabel{color:#000000;}";

CAlarmSrcBean Src(long long id, int type = 501)
{
    CAlarmSrcBean src;
    src.nAlarmType = type;
    src.lSrcId = id;
    return src;
}

const CAlarmSrcBean kA = Src(MakeChnId(1, 1));
const CAlarmSrcBean kB = Src(MakeChnId(1, 2));
const CAlarmSrcBean kC = Src(2, 19);

// A rule with n live views (channels 1.1 ...), presets and outputs of its own.
CAlarmLinkRule Rule(long long id, const CAlarmSrcBean& src, int live, int presets = 0, int outputs = 0, int walls = 0)
{
    CAlarmLinkRule rule;
    rule.lRuleId = id;
    rule.stSrc = src;
    // The play time of 60 tells these rows from the ones AddLiveRow() makes, which read back as
    // 30.
    for (int i = 1; i <= live; ++i)
        rule.lstLive.emplace_back(MakeChnId(1, i), 60);
    for (int i = 1; i <= presets; ++i) {
        CLinkPresetBean p;
        p.lChnId = MakeChnId(1, i);
        p.nPreset = i;
        rule.lstPreset.push_back(p);
    }
    for (int i = 1; i <= outputs; ++i) {
        CLinkSwitchBean s;
        // Outputs start at channel 1.23, clear of the low channel numbers the tests use for live
        // views and presets.
        s.lOutChn = MakeChnId(1, 22 + i);
        rule.lstSwitch.push_back(s);
    }
    for (int i = 1; i <= walls; ++i) {
        CLinkWallBean w;
        w.lTaskId = i;
        rule.lstWall.push_back(w);
    }
    return rule;
}

// "id src: live channels" of every rule.
QStringList Describe(const std::list<CAlarmLinkRule>& rules)
{
    QStringList out;
    for (const CAlarmLinkRule& r : rules) {
        QStringList live;
        for (const CLinkLiveBean& a : r.lstLive)
            live << QStringLiteral("%1/%2").arg(a.lChnId).arg(a.nPlayTime);
        // Chained arg() calls work here because the inserted texts hold only digits, signs,
        // slashes and commas; a percent sign in one could be taken for a placeholder by the next
        // call.
        out << QStringLiteral("%1 %2: %3 p%4 s%5 w%6")
                   .arg(r.lRuleId)
                   .arg(r.stSrc.lSrcId)
                   .arg(live.join(QLatin1Char(',')))
                   .arg(r.lstPreset.size())
                   .arg(r.lstSwitch.size())
                   .arg(r.lstWall.size());
    }
    return out;
}

QTableWidget* LiveTable(AlarmConfigLinkAction& page)
{
    return page.Form()->oLinkLive->findChild<QTableWidget*>(QStringLiteral("oTable"));
}

// Adds a live-view row for the channel, as the tree's add button does.
void AddLiveRow(AlarmConfigLinkAction& page, CHN_ID id)
{
    QTableWidget* table = LiveTable(page);
    table->insertRow(table->rowCount());
    // The table row has to exist before AddActionRow() is given its index, so insertRow() comes
    // first and the new row is rowCount() - 1.
    page.Form()->oLinkLive->AddActionRow(table->rowCount() - 1, id);
}

QList<CHN_ID> LiveRows(AlarmConfigLinkAction& page)
{
    std::list<CLinkLiveBean> actions;
    // Asks the tab for its actions instead of reading cells, so a row the tab leaves out of its
    // result is missing here too. LiveTable()->rowCount() gives the raw number of rows.
    page.Form()->oLinkLive->GetLinkActions(actions);
    QList<CHN_ID> out;
    for (const CLinkLiveBean& a : actions)
        out << a.lChnId;
    return out;
}

void Select(AlarmConfigLinkAction& page, const CAlarmSrcBean& src)
{
    // The page gets a copy, which keeps the shared source constants out of its reach.
    CAlarmSrcBean chosen = src;
    page.OnSelAlarmSrc(chosen);
}

int Step(AlarmConfigDialog& wizard)
{
    return wizard.Form()->stackedWidget->currentIndex();
}

// The step whose caption has the current colour; -1 when not exactly one has.
int CaptionStep(AlarmConfigDialog& wizard)
{
    const QLabel* captions[] = {wizard.Form()->label, wizard.Form()->label_2, wizard.Form()->label_3};
    int current = -1;
    for (int i = 0; i < 3; ++i) {
        // A second highlighted caption turns the result into -2, and a third leaves it there. With
        // captions 0 and 2 highlighted, current goes from 0 to -2 and the function returns -1, as
        // it does for a style sheet that is neither of the two.
        if (captions[i]->styleSheet() == QLatin1String(kCurrentCaption))
            current = current == -1 ? i : -2;
        else if (captions[i]->styleSheet() != QLatin1String(kOtherCaption))
            return -1;
    }
    return current < 0 ? -1 : current;
}

void AddSources(AlarmConfigDialog& wizard, QList<CAlarmSrcBean> sources)
{
    wizard.SourcePage()->Form()->oSrcList->AddAlarmSrcList(sources);
}

CAlarmPlanBean StoredPlan(long long id)
{
    CAlarmPlanBean plan;
    CServiceManager::GetInstance()->AlarmGetPlan(id, plan);
    return plan;
}

} // namespace

class TstAlarmPlanWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Linkage step.
    void switchingSourcesKeepsRows();
    void countsExcludeCurrentSource();
    void syncFollowsSources();
    void returningToPage_data();
    void returningToPage();
    void getRightAfterSet();

    // Wizard.
    void transitions_data();
    void transitions();
    void okOnSourceStepSavesEmptyRules();
    void templateDeletedMeanwhile();
    void addOrModify_data();
    void addOrModify();
    void refusedSaveTriesAgain();
    void unreadablePlan();

private:
    std::unique_ptr<PlanSite> m_site;
};

void TstAlarmPlanWizard::init()
{
    m_site = std::make_unique<PlanSite>();
    QVERIFY(m_site->IsValid());
}

void TstAlarmPlanWizard::cleanup()
{
    // Many tests queue an answer that no box uses up; left in the queue, it would answer a box in
    // the next test.
    MyMessagBox::ClearTestAnswers();
    // Pages and wizards are locals of the test functions, so they are destroyed before the site
    // goes.
    m_site.reset();
}

void TstAlarmPlanWizard::switchingSourcesKeepsRows()
{
    AlarmConfigLinkAction page;
    std::list<CAlarmLinkRule> rules{Rule(1, kA, 1), Rule(2, kB, 2)};
    // Setting the rules also selects the first rule's source and loads its rows into the tabs.
    page.SetLinkRules(rules);
    QVERIFY(page.CurrentSource() == kA);
    QCOMPARE(LiveRows(page), QList<CHN_ID>({MakeChnId(1, 1)}));

    AddLiveRow(page, MakeChnId(1, 3)); // not stored yet
    // Leaving A must write its tab rows into A's rule before B's rows replace them; otherwise the
    // new row 1.3 would be lost when A is chosen again below.
    Select(page, kB);
    QCOMPARE(LiveRows(page), QList<CHN_ID>({MakeChnId(1, 1), MakeChnId(1, 2)}));
    Select(page, kA);
    QCOMPARE(LiveRows(page), QList<CHN_ID>({MakeChnId(1, 1), MakeChnId(1, 3)}));

    // Choosing the current source again neither stores nor reloads.
    AddLiveRow(page, MakeChnId(1, 4));
    Select(page, kA);
    // A's stored rule holds two rows at this point, so a reload would have dropped the count from
    // 3 to 2.
    QCOMPARE(LiveTable(page)->rowCount(), 3);
    std::list<CAlarmLinkRule> out;
    // GetLinkRules() also collects the rows still in the tabs, which is how 1.4 gets into A's rule
    // without a change of source. Since A's source id is itself channel 1.1, %1 serves for both in
    // the expected text.
    page.GetLinkRules(out);
    QCOMPARE(Describe(out),
        QStringList({QStringLiteral("1 %1: %1/60,%2/30,%3/30 p0 s0 w0")
                         .arg(MakeChnId(1, 1))
                         .arg(MakeChnId(1, 3))
                         .arg(MakeChnId(1, 4)),
            QStringLiteral("2 %1: %2/60,%1/60 p0 s0 w0").arg(MakeChnId(1, 2)).arg(MakeChnId(1, 1))}));
}

void TstAlarmPlanWizard::countsExcludeCurrentSource()
{
    AlarmConfigLinkAction page;
    std::list<CAlarmLinkRule> rules{Rule(1, kA, 3, 1, 1, 0), Rule(2, kB, 5, 2, 3, 1), Rule(3, kC, 0, 4, 1, 2)};
    page.SetLinkRules(rules);
    // The signals take these variables as out-parameters, so a slot has to fill them before emit
    // returns. Starting from -1 makes an unanswered request stand out from a count of 0.
    qint32 live = -1, preset = -1, outputs = -1, walls = -1;
    // The panels ask through their own signals, which stay direct.
    emit page.Form()->oLinkLive->link_live_changed(live);
    emit page.Form()->oLinkPreset->link_preset_changed(preset);
    emit page.Form()->oLinkSwitch->link_switch_changed(outputs);
    emit page.Form()->oLinkWall->link_wall_changed(walls);
    // A is current, so its own 3, 1, 1 and 0 are left out. B and C give 5 + 0 live views, 2 + 4
    // presets, 3 + 1 outputs and 1 + 2 walls.
    QCOMPARE(live, 5);
    QCOMPARE(preset, 6);
    QCOMPARE(outputs, 4);
    QCOMPARE(walls, 3);

    Select(page, kB);
    emit page.Form()->oLinkLive->link_live_changed(live);
    // With B current, its 5 live views drop out and A's 3 plus C's 0 remain.
    QCOMPARE(live, 3);
}

void TstAlarmPlanWizard::syncFollowsSources()
{
    AlarmConfigLinkAction page;
    std::list<CAlarmLinkRule> rules{Rule(1, kA, 1), Rule(2, kB, 2)};
    page.SetLinkRules(rules);

    QList<CAlarmSrcBean> sources{kB, kC};
    page.SyncAlarmSrc(sources);
    std::list<CAlarmLinkRule> out;
    page.GetLinkRules(out);
    // A's rule goes with its source, B keeps its id and rows, and the new source C gets an empty
    // rule with id -1, the mark of a rule not stored yet. The rules come out in the order of the
    // source list.
    QCOMPARE(Describe(out),
        QStringList({QStringLiteral("2 %1: %2/60,%1/60 p0 s0 w0").arg(MakeChnId(1, 2)).arg(MakeChnId(1, 1)),
            QStringLiteral("-1 2:  p0 s0 w0")}));
    // The current source A was removed, so the page has to move to the first one left.
    QVERIFY(page.CurrentSource() == kB);
    QCOMPARE(page.Form()->oSrcList->GetAlarmSrcCount(), 2);

    // A removed source added again starts empty.
    sources = {kB, kC, kA};
    page.SyncAlarmSrc(sources);
    Select(page, kA);
    // A's old row must not come back: the rule was discarded with the source, so the new one has
    // id -1 and no actions.
    QCOMPARE(LiveTable(page)->rowCount(), 0);
    page.GetLinkRules(out);
    QCOMPARE(Describe(out).last(), QStringLiteral("-1 %1:  p0 s0 w0").arg(MakeChnId(1, 1)));
}

void TstAlarmPlanWizard::returningToPage_data()
{
    QTest::addColumn<bool>("firstIsCurrent");
    QTest::addColumn<bool>("currentStays");

    QTest::newRow("first source current") << true << true;
    QTest::newRow("another source current, kept") << false << true;
    QTest::newRow("another source current, removed") << false << false;
}

void TstAlarmPlanWizard::returningToPage()
{
    QFETCH(bool, firstIsCurrent);
    QFETCH(bool, currentStays);

    AlarmConfigLinkAction page;
    std::list<CAlarmLinkRule> rules{Rule(1, kA, 1), Rule(2, kB, 1)};
    page.SetLinkRules(rules);
    if (!firstIsCurrent)
        Select(page, kB);
    // This row exists only in the tabs when SyncAlarmSrc() runs. Whose rule it ends up in, if any,
    // is what the three data rows tell apart.
    AddLiveRow(page, MakeChnId(1, 5));

    QList<CAlarmSrcBean> sources{kA};
    if (currentStays)
        sources << kB;
    page.SyncAlarmSrc(sources);
    // The page goes back to the first source in the list, even when another one was current and is
    // still there.
    QVERIFY(page.CurrentSource() == kA);
    std::list<CAlarmLinkRule> out;
    page.GetLinkRules(out);
    const QStringList described = Describe(out);
    if (firstIsCurrent) {
        // The unsaved row is still in the tabs and goes into A.
        QCOMPARE(LiveRows(page), QList<CHN_ID>({MakeChnId(1, 1), MakeChnId(1, 5)}));
        QCOMPARE(
            described.first(), QStringLiteral("1 %1: %1/60,%2/30 p0 s0 w0").arg(MakeChnId(1, 1)).arg(MakeChnId(1, 5)));
    } else {
        // A's rows must be loaded afresh here; the row 1.5 belonged to B and must not leak into A
        // when the tabs change over.
        QCOMPARE(LiveRows(page), QList<CHN_ID>({MakeChnId(1, 1)}));
        QCOMPARE(described.first(), QStringLiteral("1 %1: %1/60 p0 s0 w0").arg(MakeChnId(1, 1)));
    }
    // B was current and stays in the list, so its unsaved row has to be stored before the page
    // moves to A. When B is removed, the row goes with it.
    if (currentStays && !firstIsCurrent)
        QCOMPARE(described.last(),
            QStringLiteral("2 %1: %2/60,%3/30 p0 s0 w0")
                .arg(MakeChnId(1, 2))
                .arg(MakeChnId(1, 1))
                .arg(MakeChnId(1, 5)));
    QCOMPARE(described.size(), currentStays ? 2 : 1);
}

void TstAlarmPlanWizard::getRightAfterSet()
{
    AlarmConfigLinkAction page;
    CAlarmLinkRule first = Rule(7, kA, 2, 1, 1);
    first.lstLive.emplace_back(MakeChnId(99, 1), 60); // a channel the library does not know
    first.lstLive.front().lAlarmId = 5; // not shown by the tab
    CAlarmLinkRule second = Rule(8, kB, 1, 0, 0, 2);
    second.lstLive.front().lAlarmId = 5;
    std::list<CAlarmLinkRule> rules{first, second};
    page.SetLinkRules(rules);

    std::list<CAlarmLinkRule> out;
    page.GetLinkRules(out);
    // Rule 7 is current and comes back through the tabs, so the unknown channel 99.1 is missing
    // while its preset and output are kept.
    QCOMPARE(Describe(out),
        QStringList({QStringLiteral("7 %1: %1/60,%2/60 p1 s1 w0").arg(MakeChnId(1, 1)).arg(MakeChnId(1, 2)),
            QStringLiteral("8 %1: %2/60 p0 s0 w2").arg(MakeChnId(1, 2)).arg(MakeChnId(1, 1))}));
    // The current source's actions are rebuilt from the tab, which does not carry lAlarmId, so the
    // 5 becomes -1. Rule 8 was never loaded into the tabs and keeps its 5.
    QCOMPARE(out.front().lstLive.front().lAlarmId, -1LL);
    QCOMPARE(out.back().lstLive.front().lAlarmId, 5LL);
}

void TstAlarmPlanWizard::transitions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("noTemplate");
    QTest::addColumn<QString>("button");
    // The step, notice and box columns hold what is expected after the click: the step reached,
    // the text of a passing notice and the text of a message box. An empty text means that none
    // may appear.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("box");

    QTest::newRow("Next without a template") << "Lobby" << true << "btnNext" << 0 << "" << kNoTemplate;
    // Going straight to the source step is allowed without a template; the template is asked for
    // later, when Next is pressed there.
    QTest::newRow("Alarm Source without a template") << "Lobby" << true << "btnSrc" << 1 << ""
                                                     << "";
    for (const char* button : {"btnNext", "btnSrc", "btnLink"})
        QTest::newRow(qPrintable(QStringLiteral("%1 with an empty name").arg(QLatin1String(button))))
            << "" << false << button << 0 << kNoName << "";
    QTest::newRow("Next with a taken name")
        << "Entrance alarms" << false << "btnNext" << 0 << TxtErrCode::GetInstance()->GetErrorText(2033) << "";
    // A missing source does not leave the wizard on step 0: it goes as far as step 1, where a
    // source can be added, and shows the notice there.
    QTest::newRow("Trigger Actions without a source") << "Lobby" << false << "btnLink" << 1 << kNoSource << "";
    QTest::newRow("Next") << "Lobby" << false << "btnNext" << 1 << ""
                          << "";
}

void TstAlarmPlanWizard::transitions()
{
    QFETCH(QString, name);
    QFETCH(bool, noTemplate);
    QFETCH(QString, button);
    QFETCH(int, step);
    QFETCH(QString, notice);
    QFETCH(QString, box);

    AlarmConfigDialog wizard(-1);
    QCOMPARE(Step(wizard), 0);
    QCOMPARE(CaptionStep(wizard), 0);
    QVERIFY(wizard.Form()->btnOK->isHidden());
    QVERIFY(wizard.Form()->btnPrev->isHidden());
    wizard.InfoPage()->Form()->oNameEdit->setText(name);
    if (noTemplate)
        wizard.InfoPage()->ClearTemplate();
    // Queued for every row, because a box without an answer would wait for an operator; only the
    // row with a box text uses it for this click.
    MyMessagBox::QueueTestAnswer(1);
    QPushButton* const pressed = button == QLatin1String("btnNext") ? wizard.Form()->btnNext
        : button == QLatin1String("btnSrc")                         ? wizard.Form()->btnSrc
                                                                    : wizard.Form()->btnLink;
    QTest::mouseClick(pressed, Qt::LeftButton);

    QCOMPARE(Step(wizard), step);
    QCOMPARE(CaptionStep(wizard), step);
    QCOMPARE(MessageText(), box);
    m_site->notices().Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(m_site->notices().texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    // OK is offered from step 1 on; Next only before step 2.
    QCOMPARE(wizard.Form()->btnOK->isHidden(), step == 0);
    QCOMPARE(wizard.Form()->btnPrev->isHidden(), step == 0);
    QVERIFY(!wizard.Form()->btnNext->isHidden());
    // Rows that were stopped on step 0 end here. The rest, including the one without a template,
    // go on from the source step.
    if (step != 1)
        return;

    // On to the last step with a source, and back.
    AddSources(wizard, {kA});
    MyMessagBox::QueueTestAnswer(1);
    wizard.on_btnNext_clicked();
    // The template left out earlier is asked for now: Next has to stay on step 1 until one is
    // chosen.
    QCOMPARE(Step(wizard), noTemplate ? 1 : 2);
    if (noTemplate)
        return;
    QCOMPARE(CaptionStep(wizard), 2);
    QVERIFY(wizard.Form()->btnNext->isHidden());
    QVERIFY(!wizard.Form()->btnOK->isHidden());
    wizard.on_btnPrev_clicked();
    QCOMPARE(Step(wizard), 1);
    QCOMPARE(CaptionStep(wizard), 1);
}

void TstAlarmPlanWizard::okOnSourceStepSavesEmptyRules()
{
    AlarmConfigDialog wizard(-1);
    wizard.InfoPage()->Form()->oNameEdit->setText(QStringLiteral("Lobby"));
    wizard.on_btnNext_clicked();
    QCOMPARE(Step(wizard), 1);
    AddSources(wizard, {kA, kC});
    wizard.on_btnOK_clicked();
    // OK on the source step is enough to save; the linkage step does not have to be visited first.
    QCOMPARE(wizard.result(), int(QDialog::Accepted));

    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(CServiceManager::GetInstance()->AlarmGetAllPlans(plans), 0);
    QCOMPARE(plans.back().strName, std::string("Lobby"));
    const CAlarmPlanBean stored = StoredPlan(plans.back().lId);
    // Both sources get a rule although no actions were set. The rules read back as 4 and 5, in the
    // order in which the sources were added.
    QCOMPARE(Describe(stored.lstRule),
        QStringList({QStringLiteral("4 %1:  p0 s0 w0").arg(MakeChnId(1, 1)), QStringLiteral("5 2:  p0 s0 w0")}));
    // The template box was not touched, so the plan is stored with template 1, the first of the
    // demo templates.
    QCOMPARE(stored.lTemplateId, 1LL);
}

void TstAlarmPlanWizard::templateDeletedMeanwhile()
{
    AlarmConfigDialog wizard(2); // "Night perimeter", template 3
    QCOMPARE(wizard.InfoPage()->Form()->cbxTemplate->currentText(), QStringLiteral("Night"));
    wizard.on_btnLink_clicked();
    QCOMPARE(Step(wizard), 2);
    CPlanTemplateInfo kept;
    kept.lId = 1;
    kept.strName = "Weekdays";
    // Leaves template 1 as the only one, so the plan's template 3 disappears while the wizard is
    // open on its last step.
    QVERIFY(SimControl::SetTemplates({kept}));
    SimControl::ClearCalls();

    MyMessagBox::QueueTestAnswer(1);
    wizard.on_btnOK_clicked();
    QCOMPARE(MessageText(), QString(kTemplateGone));
    QCOMPARE(Step(wizard), 0);
    QCOMPARE(wizard.InfoPage()->GetTemplateIndex(), -1);
    QCOMPARE(wizard.InfoPage()->Form()->cbxTemplate->count(), 1);
    // The template has to be checked before anything is sent, so the log, cleared above, shows no
    // attempt to modify the plan.
    QVERIFY(PlanCallArgs("AlarmModifyPlan").isEmpty());
    QCOMPARE(wizard.result(), int(QDialog::Rejected));

    // Choosing the remaining template lets the plan be stored.
    wizard.InfoPage()->Form()->cbxTemplate->setCurrentIndex(0);
    // Calling the slot directly runs the save from step 0, whether or not the button is visible
    // there.
    wizard.on_btnOK_clicked();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(StoredPlan(2).lTemplateId, 1LL);
}

void TstAlarmPlanWizard::addOrModify_data()
{
    QTest::addColumn<qlonglong>("planId");
    QTest::newRow("new plan") << -1LL;
    QTest::newRow("plan 1") << 1LL;
    // One more than 2^31 does not fit a signed 32-bit id; cut down, it would turn into
    // -2147483647.
    QTest::newRow("plan above 2^31") << (1LL << 31) + 1;
}

void TstAlarmPlanWizard::addOrModify()
{
    QFETCH(qlonglong, planId);

    long long id = planId;
    // Plans 1 and 2 belong to the demo site, so only the large id needs plans made for it. The
    // second plan added is the one that gets 2^31 + 1.
    if (planId > 2) {
        SimControl::SetBigIds(true);
        CAlarmPlanBean big;
        big.strName = "Big";
        big.lTemplateId = 2;
        big.lstRule.push_back(Rule(-1, kB, 1));
        QCOMPARE(CServiceManager::GetInstance()->AlarmAddPlan(big), 0);
        CAlarmPlanBean second = big;
        second.strName = "Bigger";
        QCOMPARE(CServiceManager::GetInstance()->AlarmAddPlan(second), 0);
        QCOMPARE(second.lId, planId);
        // The two plans added above are in the call log; without this, the check below that
        // AlarmAddPlan was not called would fail.
        SimControl::ClearCalls();
    }
    AlarmConfigDialog wizard(id);
    // An existing plan is read exactly once when the wizard opens, and a new one not at all.
    QCOMPARE(PlanCallArgs("AlarmGetPlan"), id == -1 ? QStringList() : QStringList{QString::number(id)});
    wizard.InfoPage()->Form()->oNameEdit->setText(QStringLiteral("Renamed"));
    // A new plan has no sources, and btnLink would stop on step 1 without one. The existing plans
    // bring their own.
    if (id == -1)
        AddSources(wizard, {kA});
    wizard.on_btnLink_clicked();
    QCOMPARE(Step(wizard), 2);
    // The name check goes by the plan's full id.
    QCOMPARE(PlanCallArgs("CheckAlarmNameExit").last(), QStringLiteral("id=%1 name=Renamed").arg(id));
    AddLiveRow(*wizard.ActionPage(), MakeChnId(1, 6));
    wizard.on_btnOK_clicked();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));

    if (id == -1) {
        QCOMPARE(PlanCallArgs("AlarmAddPlan"), QStringList{"name=Renamed"});
        QVERIFY(PlanCallArgs("AlarmModifyPlan").isEmpty());
        // The demo site has plans 1 and 2, so the added one is stored as 3.
        id = 3;
    } else {
        QVERIFY(PlanCallArgs("AlarmAddPlan").isEmpty());
        QCOMPARE(PlanCallArgs("AlarmModifyPlan"), QStringList{QStringLiteral("%1 name=Renamed").arg(id)});
    }
    const CAlarmPlanBean stored = StoredPlan(id);
    QCOMPARE(stored.strName, std::string("Renamed"));
    // The row was added while the first source was current, so it has to be the last live view of
    // the first stored rule.
    QCOMPARE(stored.lstRule.front().lstLive.back().lChnId, MakeChnId(1, 6));
}

void TstAlarmPlanWizard::refusedSaveTriesAgain()
{
    AlarmConfigDialog wizard(1);
    wizard.on_btnLink_clicked();
    AddLiveRow(*wizard.ActionPage(), MakeChnId(1, 6));
    // The trailing 1 limits the forced error to one call, so the second OK reaches the real
    // result.
    SimControl::ForceResult("AlarmModifyPlan", 2026, 1);
    wizard.on_btnOK_clicked();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    // A refused save must leave the wizard open on its step with the edits intact; the second OK
    // sends the same rows, including 1.6, without their being entered again.
    QCOMPARE(Step(wizard), 2);
    m_site->notices().Settle(1);
    QCOMPARE(m_site->notices().texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});

    wizard.on_btnOK_clicked();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(PlanCallArgs("AlarmModifyPlan").size(), 2);
    QCOMPARE(StoredPlan(1).lstRule.front().lstLive.back().lChnId, MakeChnId(1, 6));
}

void TstAlarmPlanWizard::unreadablePlan()
{
    // The demo site has no plan 9, so reading it fails with code 8 and the wizard is left without
    // its pages.
    AlarmConfigDialog wizard(9);
    QVERIFY(!wizard.InfoPage());
    QVERIFY(!wizard.SourcePage());
    QVERIFY(!wizard.ActionPage());
    m_site->notices().Settle(1);
    QCOMPARE(m_site->notices().texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(8)});
    // Runs no event loop: it would wait for an operator otherwise.
    QCOMPARE(wizard.exec(), int(QDialog::Rejected));
    // These slots can still be called on such a wizard, so they must cope with page pointers that
    // are null and with an empty stack.
    wizard.on_btnNext_clicked();
    wizard.on_btnOK_clicked();
    wizard.on_btnLink_clicked();
    QCOMPARE(wizard.Form()->stackedWidget->count(), 0);
}

HALVERN_TEST_MAIN(TstAlarmPlanWizard)
#include "tst_alarm_plan_wizard.moc"
} // namespace tst_alarm_plan_wizard
