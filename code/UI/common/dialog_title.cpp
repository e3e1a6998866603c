/*
 * Turns input on a title strip into maximise and close signals, and moves the enclosing window by
 * itself. A press left of the buttons starts a drag, each move shifts the window by the pointer's
 * travel since the last one, and a release ends it. Acting on the signals is left to whoever is
 * connected.
 */
#include "dialog_title.h"

#include <QMouseEvent>

#include "ui_dialog_title.h"

DialogTitle::DialogTitle(QWidget* parent) : QWidget(parent), ui(new Ui::DialogTitle)
{
    ui->setupUi(this);
    // Names the style sheet draws the title bar by; the by-name connections stay.
    ui->frame->setObjectName(QStringLiteral("FrameTitle"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->videoMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->videoMaxBtn->setCheckable(true);
    ui->videoMaxBtn->setChecked(false);
    ui->titleFrame->setFrameShape(QFrame::NoFrame);
    setWindowFlags(Qt::FramelessWindowHint);
}

DialogTitle::~DialogTitle()
{
    delete ui;
}

void DialogTitle::SetTitle(const QString& title)
{
    ui->label->setText(title);
}

QString DialogTitle::GetTitle() const
{
    return ui->label->text();
}

QPushButton* DialogTitle::GetMaxButton() const
{
    return ui->videoMaxBtn;
}

void DialogTitle::SetMaxBtnVisible(bool bVisible)
{
    ui->videoMaxBtn->setVisible(bVisible);
}

void DialogTitle::SetMaxChecked(bool bChecked)
{
    ui->videoMaxBtn->setChecked(bChecked);
}

bool DialogTitle::InDragArea(const QMouseEvent* event) const
{
    // In a bar 400 pixels wide, x = 329 gives 399 and is inside, while x = 330 gives 400 and is
    // not.
    return qRound(event->localPos().x()) + 70 < width();
}

void DialogTitle::mousePressEvent(QMouseEvent* event)
{
    if (InDragArea(event)) {
        m_lastPos = event->globalPos();
        m_bDrag = true;
    }
}

void DialogTitle::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_bDrag = false;
}

void DialogTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event))
        emit maxWdtSig();
}

void DialogTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bDrag || m_bMax)
        return;
    QWidget* w = window();
    w->move(w->pos() + event->globalPos() - m_lastPos);
    // Moved up after each step so that only new travel counts: a pointer going from 100 to 105 to
    // 112 shifts the window by 5, then by 7. Global positions are used because the bar moves along
    // with the window.
    m_lastPos = event->globalPos();
}

void DialogTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void DialogTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}
