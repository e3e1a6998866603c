#include "pause_and_resume_btn.h"

#include <QMouseEvent>

PauseAndResumeBtn::PauseAndResumeBtn(QWidget* parent) : QPushButton(parent) { }

void PauseAndResumeBtn::mousePressEvent(QMouseEvent* event)
{
    // No press reaches QPushButton: neither a toggle nor clicked().
    if (event->button() == Qt::LeftButton)
        emit btn_left_clicked(!isChecked());
}
