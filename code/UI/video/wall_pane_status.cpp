/*
 * Keeps the strip exactly as wide as the icons it shows. The alarm animation starts in the
 * constructor and keeps running while its label is hidden, so SetButtons only has to change
 * visibility and width.
 */
#include "wall_pane_status.h"

#include <QEvent>
#include <QMovie>

#include "ui_wall_pane_status.h"

namespace {
const int kStatusCell = 16;
}

WallPaneStatus::WallPaneStatus(QWidget* parent) : QWidget(parent), ui(new Ui::WallPaneStatus)
{
    ui->setupUi(this);
    ui->btnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    ui->btnClose->setFocusPolicy(Qt::NoFocus);
    m_movie = new QMovie(QStringLiteral(":/pic/gif/alarm.gif"));
    ui->labelAlarming->setMovie(m_movie);
    m_movie->start();
    ui->labelAlarming->hide();
    ui->btnAlarm->hide();
    ui->labelStatus->hide();
    ui->btnClose->hide();
    ui->btnClose->installEventFilter(this);
}

WallPaneStatus::~WallPaneStatus()
{
    // delete ui frees only the struct of pointers; the label itself lives until the QWidget base
    // destructor. It is detached first so that it does not refer to a deleted movie.
    ui->labelAlarming->setMovie(nullptr);
    delete m_movie;
    delete ui;
}

QPushButton* WallPaneStatus::CloseButton() const
{
    return ui->btnClose;
}

int WallPaneStatus::SetButtons(bool close, bool status, bool alarm)
{
    ui->btnClose->setVisible(close);
    ui->labelStatus->setVisible(status);
    ui->labelAlarming->setVisible(alarm);
    // btnAlarm is neither changed nor counted here. Close button plus animation gives 2, so the
    // strip becomes 32 pixels wide.
    const int shown = (close ? 1 : 0) + (status ? 1 : 0) + (alarm ? 1 : 0);
    resize(shown ? shown * kStatusCell : 1, height());
    repaint();
    return shown;
}

bool WallPaneStatus::eventFilter(QObject* watched, QEvent* event)
{
    // Over the close button the owner's move or resize cursor gives way to the arrow.
    if (watched == ui->btnClose && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}
