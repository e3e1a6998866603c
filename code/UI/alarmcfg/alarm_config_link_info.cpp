/*
 * Moves an alarm plan's basic settings between a CAlarmPlanInfo and the form. SetPlanInfo reloads
 * the time templates, fills the fields and turns index tokens in the sound text into translated
 * ones; GetPlanInfo reads the fields and turns the tokens back. A change of the sound text
 * rebuilds the expression menu, which offers only the tokens the text does not contain yet, so
 * picking one inserts it and takes it off the menu. CheckInput and IsNameExist test the entered
 * name without storing it.
 */
#include "alarm_config_link_info.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QThread>
#include <list>

#include "client_codes.h"
#include "pop_info.h"
#include "ui_alarm_config_link_info.h"

namespace {

const char* const kLinkInfoFile = "code/UI/alarmconfig_linkinfo";
const int kMaxPlanName = 64;
const int kMaxPlanRemarks = 128;
// Must match the entries put into m_expressions: for an index without an entry, Token returns
// "${}".
const int kExpressionCount = 5;

} // namespace

AlarmConfigLinkInfo::AlarmConfigLinkInfo(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmConfigLinkInfo)
{
    ui->setupUi(this);
    ui->oNameEdit->SetEditType(CUSTOM_EDIT_TEXT, kMaxPlanName, 1);
    ui->oDescEdit->SetTextLength(kMaxPlanRemarks, 0);
    ui->checkEnable->SetText(tr("Enable Alarm Plan"));
    ui->btnExpression->setObjectName(QStringLiteral("btnStep"));

    // Neither the group nor the menu below has a parent, so the destructor deletes both.
    m_soundGroup = new QButtonGroup;
    m_soundGroup->setExclusive(true);
    m_soundGroup->addButton(ui->btnEnableSound);
    m_soundGroup->addButton(ui->btnDisableSound);

    // Stored sound texts contain these indexes, so renumbering them would change the meaning of
    // plans already saved.
    m_expressions.insert(0, tr("Organization"));
    m_expressions.insert(1, tr("Device"));
    m_expressions.insert(2, tr("Alarm Source"));
    m_expressions.insert(3, tr("Alarm Time"));
    m_expressions.insert(4, tr("Alarm Type"));

    ui->oSoundTextEdit->setPlaceholderText(tr("Please enter text or select expression"));
    m_menu = new QMenu;
    ui->btnExpression->setMenu(m_menu);
    connect(ui->oSoundTextEdit, &QLineEdit::textChanged, this, &AlarmConfigLinkInfo::OnSoundTextChanged);
    connect(m_menu, &QMenu::triggered, this, &AlarmConfigLinkInfo::OnTriggered);
    RefreshExpressionMenu();
}

AlarmConfigLinkInfo::~AlarmConfigLinkInfo()
{
    delete m_menu;
    delete m_soundGroup;
    delete ui;
}

QString AlarmConfigLinkInfo::Token(int index) const
{
    return QStringLiteral("${") + m_expressions.value(index) + QLatin1Char('}');
}

void AlarmConfigLinkInfo::InitTemplate()
{
    ui->cbxTemplate->clear();
    std::list<CPlanTemplateInfo> templates;
    const int result = Svc()->TemplateGetAll(templates);
    if (result != 0) {
        ShowFailure(result);
        return;
    }
    for (const CPlanTemplateInfo& info : templates)
        ui->cbxTemplate->addItem(QString::fromUtf8(info.strName.c_str()), QVariant(qlonglong(info.lId)));
}

void AlarmConfigLinkInfo::SetPlanInfo(CAlarmPlanInfo& plan)
{
    InitTemplate();
    // This runs for each plan shown; the unique connection keeps one choice of a template from
    // calling the slot several times.
    connect(ui->cbxTemplate, QOverload<int>::of(&QComboBox::activated), this, &AlarmConfigLinkInfo::OnActiveTemplate,
        Qt::UniqueConnection);
    ui->oNameEdit->setText(QString::fromUtf8(plan.strName.c_str()));
    ui->oDescEdit->setPlainText(QString::fromUtf8(plan.strRemarks.c_str()));
    ui->checkEnable->SetChecked(plan.nEnable != 0);
    if (plan.nSound != 0)
        ui->btnEnableSound->setChecked(true);
    else
        ui->btnDisableSound->setChecked(true);

    QString soundText = QString::fromUtf8(plan.strSoundText.c_str());
    ConvertExpression(false, soundText);
    ui->oSoundTextEdit->setText(soundText);
    // setText emits textChanged only when the text differs, so the menu is rebuilt here for an
    // unchanged text too.
    RefreshExpressionMenu();

    // A template id that is not in the list falls back to the first entry; an empty list gives -1,
    // no selection.
    int current = ui->cbxTemplate->count() > 0 ? 0 : -1;
    for (int i = 0; i < ui->cbxTemplate->count(); ++i) {
        if (ui->cbxTemplate->itemData(i).toLongLong() == plan.lTemplateId) {
            current = i;
            break;
        }
    }
    ui->cbxTemplate->setCurrentIndex(current);
    // Setting the index from code does not emit activated, so the description is loaded by a
    // direct call.
    OnActiveTemplate();
}

void AlarmConfigLinkInfo::OnActiveTemplate()
{
    CPlanTemplateInfo info;
    if (Svc()->TempGetInfo(ui->cbxTemplate->currentData().toLongLong(), info) == 0)
        ui->oTempDesc->setPlainText(QString::fromUtf8(info.strDesc.c_str()));
}

void AlarmConfigLinkInfo::GetPlanInfo(CAlarmPlanInfo& plan)
{
    plan.nSound = ui->btnEnableSound->isChecked() ? 1 : 0;
    plan.nEnable = ui->checkEnable->IsChecked() ? 1 : 0;
    // Without a selection the plan gets template id 0.
    plan.lTemplateId = ui->cbxTemplate->currentIndex() >= 0 ? ui->cbxTemplate->currentData().toLongLong() : 0;
    plan.strName = ui->oNameEdit->text().toUtf8().toStdString();
    plan.strRemarks = ui->oDescEdit->GetText().toUtf8().toStdString();
    QString soundText = ui->oSoundTextEdit->text();
    ConvertExpression(true, soundText);
    plan.strSoundText = soundText.toUtf8().toStdString();
}

// Replaces every occurrence, one expression at a time. With English names, "${Device} at ${Alarm
// Time}" becomes "${1} at ${3}" when toIndex is set, and the reverse otherwise; other text stays
// as it is.
void AlarmConfigLinkInfo::ConvertExpression(bool toIndex, QString& text)
{
    for (int k = 0; k < kExpressionCount; ++k) {
        const QString byName = Token(k);
        const QString byIndex = QStringLiteral("${%1}").arg(k);
        if (toIndex)
            text.replace(byName, byIndex, Qt::CaseSensitive);
        else
            text.replace(byIndex, byName, Qt::CaseSensitive);
    }
}

void AlarmConfigLinkInfo::RefreshExpressionMenu()
{
    m_menu->clear();
    const QString text = ui->oSoundTextEdit->text();
    for (int k = 0; k < kExpressionCount; ++k) {
        const QString token = Token(k);
        if (!text.contains(token))
            m_menu->addAction(token);
    }
}

void AlarmConfigLinkInfo::OnSoundTextChanged()
{
    RefreshExpressionMenu();
}

void AlarmConfigLinkInfo::OnTriggered(QAction* action)
{
    if (!action) {
        Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kLinkInfoFile, __LINE__,
            QStringLiteral("action is null"));
        return;
    }
    const QString text = ui->oSoundTextEdit->text();
    const int pos = ui->oSoundTextEdit->cursorPosition();
    // With "AB" and the cursor at 1, picking "${Device}" gives "A${Device}B". setText leads to
    // RefreshExpressionMenu, which clears the menu and deletes its actions, so action must not be
    // used after this line.
    ui->oSoundTextEdit->setText(text.left(pos) + action->text() + text.mid(pos));
}

bool AlarmConfigLinkInfo::CheckInput()
{
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter alarm plan name.")));
        return false;
    }
    return true;
}

bool AlarmConfigLinkInfo::IsNameExist(long long planId)
{
    CAlarmPlanInfo info;
    info.lId = planId;
    info.strName = ui->oNameEdit->text().toUtf8().toStdString();
    // The plan id goes along with the name. Any nonzero result counts as a refusal, including a
    // failure unrelated to the name.
    const int result = Svc()->CheckAlarmNameExit(info);
    if (result != 0) {
        ShowFailure(result);
        return true;
    }
    return false;
}

int AlarmConfigLinkInfo::GetTemplateIndex()
{
    return ui->cbxTemplate->currentIndex();
}

void AlarmConfigLinkInfo::ClearTemplate()
{
    ui->cbxTemplate->setCurrentIndex(-1);
}
