#pragma once
// "Trigger Actions" page of the alarm plan wizard: the plan's sources on the left and,
// on four tabs, what an alarm of the chosen source triggers. The page keeps every rule
// of the plan and swaps the tabs' contents when another source is chosen.
//   page->SetLinkRules(plan.lstRule);  page->SyncAlarmSrc(sources);  page->GetLinkRules(plan.lstRule);

#include <QList>
#include <QWidget>
#include <list>

#include "svc_alarm.h"

namespace Ui {
class AlarmConfigLinkAction;
}

class AlarmConfigLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkAction(QWidget* parent = nullptr);
    ~AlarmConfigLinkAction() override;

    // Takes the plan's rules and shows the first source's.
    void SetLinkRules(std::list<CAlarmLinkRule>& rules);
    // One rule per source: new sources get an empty rule (id -1), removed ones lose theirs.
    void SyncAlarmSrc(QList<CAlarmSrcBean>& sources);
    // The rules with the tabs' rows stored into the current source's rule.
    void GetLinkRules(std::list<CAlarmLinkRule>& rules);

    Ui::AlarmConfigLinkAction* Form() const { return ui; }
    const CAlarmSrcBean& CurrentSource() const { return m_current; }

public slots:
    void OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc);
    void OnLinkLiveActionChanged(qint32& lOtherActionCount);
    void OnLinkPresetActionChanged(qint32& lOtherActionCount);
    void OnLinkSwitchActionChanged(qint32& lOtherActionCount);
    void OnLinkWallActionChanged(qint32& lOtherActionCount);

private:
    void StoreTabs(CAlarmLinkRule& rule);
    void LoadTabs(CAlarmLinkRule& rule);
    CAlarmLinkRule* FindRule(const CAlarmSrcBean& source);
    void ShowSources(QList<CAlarmSrcBean>& sources);
    // Entries of one kind in the rules of every source but the current one.
    template <class Kind> qint32 OtherActions(Kind kind) const;

    Ui::AlarmConfigLinkAction* ui;
    CAlarmSrcBean m_current;
    std::list<CAlarmLinkRule> m_rules;
};
