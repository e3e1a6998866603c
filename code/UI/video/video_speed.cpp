/*
 * Shows a small popup whose slider picks a forward playback speed by table index, emits the chosen
 * value and hides when the window loses activation.
 */
#include "video_speed.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>

#include "common_constants.h"
#include "ui_video_speed.h"

VideoSpeed::VideoSpeed(QWidget* parent) : QWidget(parent), ui(new Ui::VideoSpeed)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    ui->frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    // Has to come after setupUi, which connects on_verticalSlider_valueChanged by the object name
    // the slider has at that time.
    ui->verticalSlider->setObjectName(QStringLiteral("playBackVerSlider"));
    ui->verticalSlider->setRange(0, FORWARD_SPEED_TABLE_SIZE - 1);
}

VideoSpeed::~VideoSpeed()
{
    delete ui;
}

void VideoSpeed::SetSliderValue(int position)
{
    // A changed position also runs the slot below, so setPlaySpeed is emitted as if the user had
    // moved the slider.
    ui->verticalSlider->setValue(position);
}

bool VideoSpeed::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoSpeed::on_verticalSlider_valueChanged(int value)
{
    if (value < 0 || value >= FORWARD_SPEED_TABLE_SIZE)
        return;
    emit setPlaySpeed(FORWARD_SPEED_VALUE[value]);
    ui->labelSpeed->setText(FORWARD_SPEED_TEXT[value] + QStringLiteral("x"));
}
