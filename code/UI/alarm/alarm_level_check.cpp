/*
 * Offers alarm levels 0 to 4 as check boxes with a colour swatch, either laid out in a row or as
 * the items of a drop-down. In the drop-down the check widgets themselves hold the state: the
 * checked levels are collected from them whenever they are needed. A click on one level updates
 * "Select All" and the summary text, while a click on "Select All" sets the levels and then the
 * text.
 */
#include "alarm_level_check.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>

#include "alarm_record_form.h"
#include "custom_check.h"
#include "ui_alarm_level_check.h"

namespace {
// Has to agree with the names and colours AlarmRecordForm holds for the levels.
const int kLevelCount = 5;
const int kItemMargin = 9;
} // namespace

// The array reference makes the compiler accept only an array of exactly five. The parent owns the
// new widgets, so the caller must not delete them.
CustomCheck* AlarmLevelCheck::AddLevelRow(QWidget* parent, QLayout* layout, AlarmLevelCheck* (&checks)[5])
{
    auto* all = new CustomCheck(parent);
    all->SetText(tr("Select All"));
    layout->addWidget(all);
    for (int level = 0; level < 5; ++level) {
        checks[level] = new AlarmLevelCheck(level, parent);
        layout->addWidget(checks[level]);
    }
    return all;
}

AlarmLevelCheck::AlarmLevelCheck(int level, QWidget* parent)
    : QWidget(parent), m_level(level), ui(new Ui::AlarmLevelCheck)
{
    ui->setupUi(this);
    connect(ui->oCheck, qOverload<>(&CustomCheck::clicked), this, &AlarmLevelCheck::clicked);
    ui->oCheck->SetText(AlarmRecordForm::GetAlarmLevelText(level));
    ui->frame->setStyleSheet(SwatchStyle(level));
}

AlarmLevelCheck::~AlarmLevelCheck()
{
    delete ui;
}

bool AlarmLevelCheck::IsChecked() const
{
    return ui->oCheck->IsChecked();
}

void AlarmLevelCheck::SetChecked(bool checked)
{
    ui->oCheck->SetChecked(checked);
}

QString AlarmLevelCheck::SwatchStyle(int level)
{
    const QColor c = AlarmRecordForm::GetAlarmLevelColor(level);
    // Equal minimum and maximum sizes pin the square at 12 pixels. Level 1, for example, gives
    // rgb(250,66,9).
    return QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;min-width:12px;"
                          "background-color: rgb(%1,%2,%3);border-radius:2px;}")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue());
}

QString AlarmLevelCheck::Text() const
{
    // Found by object name inside the CustomCheck; if that label is renamed, the result becomes an
    // empty string.
    const auto* label = ui->oCheck->findChild<QLabel*>(QStringLiteral("label"));
    return label ? label->text() : QString();
}

QString AlarmLevelCheck::SwatchStyleSheet() const
{
    return ui->frame->styleSheet();
}

AlarmLevelComboBox::AlarmLevelComboBox(QWidget* parent) : QComboBox(parent)
{
    m_list = new QListWidget(this);
    // Qt wants a QListWidget's model set on the combo box before the widget becomes its view.
    setModel(m_list->model());
    setView(m_list);
    m_edit = new QLineEdit(this);
    // The line edit shows the summary of checked levels, so the user must not type into it.
    m_edit->setReadOnly(true);
    setLineEdit(m_edit);

    m_checkAll = new CustomCheck(this);
    m_checkAll->SetChecked(true);
    m_checkAll->setContentsMargins(kItemMargin, 0, kItemMargin, 0);
    m_checkAll->SetText(tr("Select All"));
    connect(m_checkAll, qOverload<bool>(&CustomCheck::clicked), this, &AlarmLevelComboBox::OncheckAll);
    // The "Select All" row carries -1 where the level rows carry 0 to 4. Its widget is a plain
    // CustomCheck, so the casts to AlarmLevelCheck in the loops below give null and skip it.
    auto* allItem = new QListWidgetItem(m_list);
    allItem->setData(Qt::UserRole, -1);
    m_list->setItemWidget(allItem, m_checkAll);

    for (int level = 0; level < kLevelCount; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        check->setContentsMargins(kItemMargin, 0, kItemMargin, 0);
        // Checked before the connect, so the text is built once, after the loop.
        check->SetChecked(true);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmLevelComboBox::OnCheckStateChanged);
        auto* item = new QListWidgetItem(m_list);
        item->setData(Qt::UserRole, level);
        m_list->setItemWidget(item, check);
    }
    UpdateText();
}

AlarmLevelCheck* AlarmLevelComboBox::LevelCheck(int level) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        auto* check = qobject_cast<AlarmLevelCheck*>(m_list->itemWidget(m_list->item(row)));
        if (check && check->m_level == level)
            return check;
    }
    return nullptr;
}

void AlarmLevelComboBox::GetCheckedLevels(QList<int>& levels) const
{
    // Any earlier content is dropped. The levels come out ascending because the constructor added
    // the rows in that order.
    levels.clear();
    for (int row = 0; row < m_list->count(); ++row) {
        auto* check = qobject_cast<AlarmLevelCheck*>(m_list->itemWidget(m_list->item(row)));
        if (check && check->IsChecked())
            levels.append(check->m_level);
    }
}

// SetChecked() raises no clicked() on the level checks, so OnCheckStateChanged does not run for
// each of them and the text is rebuilt once.
void AlarmLevelComboBox::OncheckAll(bool bChkAll)
{
    for (int row = 0; row < m_list->count(); ++row)
        if (auto* check = qobject_cast<AlarmLevelCheck*>(m_list->itemWidget(m_list->item(row))))
            check->SetChecked(bChkAll);
    UpdateText();
}

void AlarmLevelComboBox::OnCheckStateChanged()
{
    QList<int> levels;
    GetCheckedLevels(levels);
    // With four of five levels checked "Select All" goes off; checking the fifth puts it on again.
    m_checkAll->SetChecked(levels.size() == kLevelCount);
    UpdateText();
}

void AlarmLevelComboBox::UpdateText()
{
    QList<int> levels;
    GetCheckedLevels(levels);
    QString text;
    // Levels count from 0 but are shown from 1: levels 0 and 2 give "1; 3; ", and no checked level
    // gives an empty text.
    for (int level : levels)
        text += QString::number(level + 1) + QStringLiteral("; ");
    m_edit->setText(text);
}
