#pragma once
// "Basic Info" page of the alarm plan wizard: name, time template with its description,
// alarm sound, sound text, enable flag and remarks of a plan. The sound text shows
// expression tokens by their translated names ("${Device}") and stores them by index
// ("${1}"), so a stored text does not depend on the interface language.
//   page->SetPlanInfo(plan);   ...   if (page->CheckInput()) page->GetPlanInfo(plan);

#include <QMap>
#include <QWidget>

#include "svc_alarm.h"

class QAction;
class QButtonGroup;
class QMenu;

namespace Ui {
class AlarmConfigLinkInfo;
}

class AlarmConfigLinkInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkInfo(QWidget* parent = nullptr);
    ~AlarmConfigLinkInfo() override;

    void SetPlanInfo(CAlarmPlanInfo& plan);
    void GetPlanInfo(CAlarmPlanInfo& plan);
    // False, with a notice, when the name is empty.
    bool CheckInput();
    // Whether the library refuses the entered name for the plan (a notice says why).
    bool IsNameExist(long long planId);
    int GetTemplateIndex();
    void ClearTemplate();

    Ui::AlarmConfigLinkInfo* Form() const { return ui; }
    QMenu* ExpressionMenu() const { return m_menu; }

public slots:
    void OnActiveTemplate();
    void OnSoundTextChanged();
    void OnTriggered(QAction* action);

private:
    void InitTemplate();
    void RefreshExpressionMenu();
    // Tokens by name to tokens by index (toIndex), or back.
    void ConvertExpression(bool toIndex, QString& text);
    QString Token(int index) const;

    Ui::AlarmConfigLinkInfo* ui;
    QButtonGroup* m_soundGroup = nullptr;
    QMap<int, QString> m_expressions;
    QMenu* m_menu = nullptr;
};
