#include "map_alarm_dlg.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include "alarm_record_form.h"
#include "client_codes.h"
#include "ui_map_alarm_dlg.h"

namespace {

const int kAlarmRefreshMs = 500;
const int kAlarmLines = 10;

} // namespace

MapAlarmDlg::MapAlarmDlg(QWidget* parent) : QDialog(parent), ui(new Ui::MapAlarmDlg)
{
    ui->setupUi(this);
    ui->alarmTxt->setReadOnly(true);
    ui->alarmTxt->document()->setMaximumBlockCount(kAlarmLines);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MapAlarmDlg::setAlarmTxt);
}

MapAlarmDlg::~MapAlarmDlg()
{
    delete m_timer;
    delete ui;
}

void MapAlarmDlg::ShowItemAlarms(COMMON_ID spotId)
{
    ui->alarmTxt->clear();
    m_spotId = spotId;
    m_timer->start(kAlarmRefreshMs);
}

void MapAlarmDlg::ResumeTimer()
{
    if (!m_timer->isActive())
        m_timer->start(kAlarmRefreshMs);
}

bool MapAlarmDlg::IsRefreshing() const
{
    return m_timer->isActive();
}

// The latest tick's lines replace the earlier ones: the document keeps ten paragraphs and
// every tick appends ten.
void MapAlarmDlg::setAlarmTxt()
{
    std::list<long long> alarmIds;
    Svc()->EmapGetRelatedAlarm(m_spotId, alarmIds);
    QStringList lines;
    for (long long alarmId : alarmIds) {
        CAlarmBean alarm;
        if (Svc()->AlarmGetElement(alarmId, alarm) != 0)
            continue;
        lines << QStringLiteral("%1  %2").arg(QString::fromUtf8(alarm.strTime.c_str()),
            AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), alarm.lSubType));
        if (lines.size() == kAlarmLines)
            break;
    }
    while (lines.size() < kAlarmLines)
        lines << QString();
    for (const QString& line : lines)
        ui->alarmTxt->append(line);
    // Appending scrolls to the end, the blank lines that pad the ten; where the font's lines
    // are too tall for all ten to show, the alarms at the top stay in view.
    ui->alarmTxt->verticalScrollBar()->setValue(ui->alarmTxt->verticalScrollBar()->minimum());
}

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    if (m_timer->isActive())
        m_timer->stop();
    QDialog::closeEvent(event);
}

QString MapAlarmDlg::Text() const
{
    return ui->alarmTxt->toPlainText();
}
