/*
 * Lays a translucent child widget over another one and follows it by filtering its events. It
 * starts hidden and changes nothing until the owner shows it. From then on it copies each resize
 * and holds back close events, while its buttons only emit signals and leave the patrol to the
 * owner.
 */
#include "wall_patrol_progress.h"

#include <QEvent>
#include <QPainter>

#include "ui_wall_patrol_progress.h"

WallPatrolProgress::WallPatrolProgress(QWidget* covered)
    : QWidget(covered), ui(new Ui::WallPatrolProgress), m_pCovered(covered)
{
    ui->setupUi(this);
    if (m_pCovered)
        m_pCovered->installEventFilter(this);
    ui->btnStop->setObjectName(QStringLiteral("btnPatrolStop"));
    ui->btnPause->setObjectName(QStringLiteral("btnPatrolPauseOrResume"));
    ui->btnPause->setCheckable(true);
    SetPaused(false);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallPatrolProgress::stop_patrol);
    connect(ui->btnPause, &PauseAndResumeBtn::btn_left_clicked, this, &WallPatrolProgress::pause_patrol);
    hide();
}

WallPatrolProgress::~WallPatrolProgress()
{
    delete ui;
}

void WallPatrolProgress::SetPaused(bool paused)
{
    ui->btnPause->setChecked(paused);
    ui->btnPause->setToolTip(paused ? tr("Resume") : tr("Pause"));
}

void WallPatrolProgress::SetPauseDisabled(bool disabled)
{
    ui->btnPause->setDisabled(disabled);
}

void WallPatrolProgress::CoverWidget()
{
    if (m_pCovered)
        setGeometry(0, 0, m_pCovered->width(), m_pCovered->height());
}

bool WallPatrolProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pCovered || !isVisible())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // Returning true keeps the event from the covered widget's own closeEvent, and ignoring it
        // makes the close fail, so the widget stays open.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Resize)
        CoverWidget();
    return QWidget::eventFilter(watched, event);
}

void WallPatrolProgress::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void WallPatrolProgress::showEvent(QShowEvent* event)
{
    // Resizes that came while the veil was hidden were passed over by eventFilter, so the size is
    // taken afresh here.
    CoverWidget();
    QWidget::showEvent(event);
}
