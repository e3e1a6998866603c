/*
 * Runs a frameless title bar: maximise and close requests go out as signals for the owner to act
 * on, while dragging is handled here and moves the parent widget directly. A press left of the
 * buttons stores the global mouse position, each later move shifts the parent by the distance
 * since the stored one, and a release ends the drag.
 */
#include "widget_title.h"

#include <QMouseEvent>
#include <QMovie>

#include "ui_widget_title.h"

namespace {
const int kButtonStrip = 70;
}

WidgetTitle::WidgetTitle(QWidget* parent) : QWidget(parent), ui(new Ui::WidgetTitle)
{
    ui->setupUi(this);
    // Renaming has to follow setupUi, which connects the on_..._clicked slots by the names the
    // form gives the buttons.
    ui->titleFrame->setObjectName(QStringLiteral("FrameTitle"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->videoMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->videoMaxBtn->setCheckable(true);
    ui->lblAlarm->hide();
    m_movable = true;
    m_alarmMovie = new QMovie(QStringLiteral(":/pic/gif/alarm2.gif"));
    m_alarmMovie->setScaledSize(QSize(24, 24));
    ui->lblAlarm->setMovie(m_alarmMovie);
    m_alarmMovie->start();
    setWindowFlags(Qt::FramelessWindowHint);
}

WidgetTitle::~WidgetTitle()
{
    delete ui;
    // The movie has no parent, so nothing else deletes it.
    delete m_alarmMovie;
}

void WidgetTitle::SetTitle(const QString& title) { ui->label->setText(title); }

QString WidgetTitle::GetTitle() const { return ui->label->text(); }

QPushButton* WidgetTitle::GetMaxButton() const { return ui->videoMaxBtn; }

void WidgetTitle::HideMaxButton() { ui->videoMaxBtn->hide(); }

void WidgetTitle::SetMovable(bool movable) { m_movable = movable; }

void WidgetTitle::SetAlarmVisible(bool visible) { ui->lblAlarm->setVisible(visible); }

void WidgetTitle::on_videoMaxBtn_clicked() { emit maxWdtSig(); }

void WidgetTitle::on_closeBtn_clicked() { emit closeWdtSig(); }

// In a bar 400 pixels wide, x = 329 is still inside and x = 330 is not.
bool WidgetTitle::InDragArea(int x) const { return x + kButtonStrip < width(); }

void WidgetTitle::mousePressEvent(QMouseEvent* event)
{
    if (InDragArea(event->pos().x())) {
        m_lastPos = event->globalPos();
        m_dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void WidgetTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void WidgetTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event->pos().x()))
        emit maxWdtSig();
    QWidget::mouseDoubleClickEvent(event);
}

void WidgetTitle::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_dragging && m_movable) {
        if (QWidget* target = parentWidget()) {
            // Global coordinates are needed because the bar travels with its parent, which would
            // distort local ones.
            const QPoint now = event->globalPos();
            target->move(target->pos() + (now - m_lastPos));
            m_lastPos = now;
        }
    }
    QWidget::mouseMoveEvent(event);
}
