/*
 * Edits what each alarm source of a plan triggers, with one set of four tabs serving all sources.
 * m_rules holds the rules, while the rows of m_current live in the tabs until StoreTabs writes
 * them back. Choosing a source stores the old rows and loads the new ones; GetLinkRules stores the
 * current rows before it hands the rules out. SyncAlarmSrc keeps the rules in step with the
 * sources chosen elsewhere.
 */
#include "alarm_config_link_action.h"

#include <algorithm>

#include "ui_alarm_config_link_action.h"

AlarmConfigLinkAction::AlarmConfigLinkAction(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmConfigLinkAction)
{
    ui->setupUi(this);
    ui->oSrcList->SetEditable(false);
    ui->tabWidget->setCurrentIndex(0);
    ui->frame_2->setObjectName(QStringLiteral("TableViewframe"));
    ui->btnTitle->setObjectName(QStringLiteral("PanelCtrl"));

    // The panels read the count as soon as the signal returns: direct connections only.
    connect(ui->oSrcList, &AlarmConfigSrcList::click_alarm_src, this, &AlarmConfigLinkAction::OnSelAlarmSrc);
    connect(
        ui->oLinkLive, &AlarmConfigLinkLive::link_live_changed, this, &AlarmConfigLinkAction::OnLinkLiveActionChanged);
    connect(ui->oLinkPreset, &AlarmConfigLinkPreset::link_preset_changed, this,
        &AlarmConfigLinkAction::OnLinkPresetActionChanged);
    connect(ui->oLinkSwitch, &AlarmConfigLinkSwitch::link_switch_changed, this,
        &AlarmConfigLinkAction::OnLinkSwitchActionChanged);
    connect(
        ui->oLinkWall, &AlarmConfigLinkWall::link_wall_changed, this, &AlarmConfigLinkAction::OnLinkWallActionChanged);
}

AlarmConfigLinkAction::~AlarmConfigLinkAction()
{
    delete ui;
}

void AlarmConfigLinkAction::StoreTabs(CAlarmLinkRule& rule)
{
    ui->oLinkLive->GetLinkActions(rule.lstLive);
    ui->oLinkPreset->GetLinkActions(rule.lstPreset);
    ui->oLinkSwitch->GetLinkActions(rule.lstSwitch);
    ui->oLinkWall->GetLinkActions(rule.lstWall);
}

void AlarmConfigLinkAction::LoadTabs(CAlarmLinkRule& rule)
{
    ui->oLinkLive->SetLinkActions(rule.lstLive);
    ui->oLinkPreset->SetLinkActions(rule.lstPreset);
    ui->oLinkSwitch->SetLinkActions(rule.lstSwitch);
    ui->oLinkWall->SetLinkActions(rule.lstWall);
}

CAlarmLinkRule* AlarmConfigLinkAction::FindRule(const CAlarmSrcBean& source)
{
    // The pointer leads into m_rules. List nodes do not move when others are added or removed, so
    // it holds until its own rule is removed or the list is assigned. It is null when no rule has
    // this source, as when the current source was removed.
    auto it = std::find_if(
        m_rules.begin(), m_rules.end(), [&source](const CAlarmLinkRule& rule) { return rule.stSrc == source; });
    return it == m_rules.end() ? nullptr : &*it;
}

void AlarmConfigLinkAction::ShowSources(QList<CAlarmSrcBean>& sources)
{
    // Read-only, the list chooses its first row and announces it (OnSelAlarmSrc).
    ui->oSrcList->SetAlarmSrcList(sources);
}

void AlarmConfigLinkAction::SetLinkRules(std::list<CAlarmLinkRule>& rules)
{
    if (&rules != &m_rules)
        m_rules = rules;
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& rule : m_rules)
        sources.append(rule.stSrc);
    // Comes last, because the list announces its first row and OnSelAlarmSrc then looks for that
    // rule.
    ShowSources(sources);
}

void AlarmConfigLinkAction::SyncAlarmSrc(QList<CAlarmSrcBean>& sources)
{
    // With rules for A and B and sources B and C, C gets an empty rule, A's is removed, and B
    // keeps its actions.
    for (const CAlarmSrcBean& source : sources) {
        if (FindRule(source))
            continue;
        CAlarmLinkRule rule;
        rule.lRuleId = -1;
        rule.stSrc = source;
        m_rules.push_back(rule);
    }
    m_rules.remove_if([&sources](const CAlarmLinkRule& rule) { return !sources.contains(rule.stSrc); });
    ShowSources(sources);
}

void AlarmConfigLinkAction::GetLinkRules(std::list<CAlarmLinkRule>& rules)
{
    // Edits in the tabs are not in m_rules yet; without this step the rows of the current source
    // would be missing.
    if (CAlarmLinkRule* rule = FindRule(m_current))
        StoreTabs(*rule);
    if (&rules != &m_rules)
        rules = m_rules;
}

void AlarmConfigLinkAction::OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc)
{
    if (oAlarmSrc == m_current)
        return;
    // A copy: the reference may point into the list that announced it.
    const CAlarmSrcBean chosen = oAlarmSrc;
    // The old rows must be stored before LoadTabs overwrites them. If the old source has no rule
    // any more, they are dropped.
    if (CAlarmLinkRule* rule = FindRule(m_current))
        StoreTabs(*rule);
    if (CAlarmLinkRule* rule = FindRule(chosen))
        LoadTabs(*rule);
    m_current = chosen;
}

// The argument is a pointer to one of the rule's list members, so one function counts all four
// kinds. The current source is left out because its rows are in the tabs and its stored list may
// be behind them. With 2, 3 and 4 entries and the second source current, the result is 6.
template <class Kind> qint32 AlarmConfigLinkAction::OtherActions(Kind kind) const
{
    qint32 count = 0;
    for (const CAlarmLinkRule& rule : m_rules)
        if (rule.stSrc != m_current)
            count += qint32((rule.*kind).size());
    return count;
}

void AlarmConfigLinkAction::OnLinkLiveActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OtherActions(&CAlarmLinkRule::lstLive);
}

void AlarmConfigLinkAction::OnLinkPresetActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OtherActions(&CAlarmLinkRule::lstPreset);
}

void AlarmConfigLinkAction::OnLinkSwitchActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OtherActions(&CAlarmLinkRule::lstSwitch);
}

void AlarmConfigLinkAction::OnLinkWallActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OtherActions(&CAlarmLinkRule::lstWall);
}
