#include "alarm_record_form.h"

#include <QLabel>
#include <QVBoxLayout>

#include "log_util.h"

AlarmRecordForm::AlarmRecordForm(QWidget* parent) : PageForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Alarm Records"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    auto* note = new QLabel(tr("not built yet"), this);
    note->setObjectName(QStringLiteral("pageNote"));
    layout->addWidget(title, 0, Qt::AlignCenter);
    layout->addWidget(note, 0, Qt::AlignCenter);
}

void AlarmRecordForm::SetCurrentTab(int tab)
{
    if (tab == 0 || tab == 1)
        m_tab = tab;
}

const QString& AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_E /*type*/, long long /*subType*/)
{
    static QString text;
    text.clear();
    return text;
}

const QString& AlarmRecordForm::GetAlarmLevelText(int level)
{
    static QString text;
    switch (level) {
    case 0:
        text = tr("Level 1");
        break;
    case 1:
        text = tr("Level 2");
        break;
    case 2:
        text = tr("Level 3");
        break;
    case 3:
        text = tr("Level 4");
        break;
    case 4:
        text = tr("Level 5");
        break;
    default:
        UI_LOG(4, QString("Invalid alarm level [%1]").arg(level));
        text.clear();
        break;
    }
    return text;
}
