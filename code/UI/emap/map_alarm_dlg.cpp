#include "map_alarm_dlg.h"

#include <QTextDocument>
#include <QTimer>

#include "ui_map_alarm_dlg.h"

namespace {

const int kAlarmRefreshMs = 500;

} // namespace

MapAlarmDlg::MapAlarmDlg(QWidget* parent) : QDialog(parent), ui(new Ui::MapAlarmDlg)
{
    ui->setupUi(this);
    ui->alarmTxt->setReadOnly(true);
    ui->alarmTxt->document()->setMaximumBlockCount(10);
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

void MapAlarmDlg::setAlarmTxt() { }

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    if (m_timer->isActive())
        m_timer->stop();
    QDialog::closeEvent(event);
}
