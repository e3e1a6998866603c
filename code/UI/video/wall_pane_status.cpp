#include "wall_pane_status.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

WallPaneStatus::WallPaneStatus(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallPaneStatus"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_alarm = new QLabel(this);
    m_alarm->setObjectName(QStringLiteral("AlarmStatus"));
    m_alarmMovie = new QMovie(QStringLiteral(":/pic/gif/alarm2.gif"), QByteArray(), this);
    m_alarm->setMovie(m_alarmMovie);
    m_channel = new QLabel(this);
    m_channel->setObjectName(QStringLiteral("ChannelLabel"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("CloseBtn3"));
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setFixedSize(16, 16);

    row->addWidget(m_alarm);
    row->addWidget(m_channel, 1);
    row->addWidget(m_close);
    m_alarm->hide();
    m_channel->hide();
    m_close->hide();
}
