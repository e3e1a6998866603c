/*
 * Runs the control bar's own display: which of Pause and Resume is visible, the check mark of the
 * full-screen button and the layout chooser. Clicks on Pause and Resume switch the picture at
 * once, and the page later confirms or corrects it through UpdatePlayCtrl; all these paths meet in
 * ShowPauseState.
 */
#include "live_play_ctrl.h"

#include <QCursor>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

#include "play_ctrl_layout.h"
#include "ui_live_play_ctrl.h"


LivePlayCtrl::LivePlayCtrl(QWidget* parent) : QWidget(parent), ui(new Ui::LivePlayCtrl)
{
    ui->setupUi(this);
    for (QLabel* divider : {ui->divider, ui->divider_1, ui->divider_2, ui->divider_3, ui->divider_4, ui->divider_5})
        divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    // The page finds the buttons by these new names. They are set after setupUi, which needs the
    // form's names to connect the on_btn slots.
    ui->btnFull->setObjectName(QStringLiteral("btnFullScreen"));
    ui->btnFull->setCheckable(true);
    ui->btnSaveAs->setObjectName(QStringLiteral("SaveViewAs"));
    ui->btnStop->setObjectName(QStringLiteral("CloseAll"));
    ui->btnSnapAll->setObjectName(QStringLiteral("SnapAll"));
    ui->btnPause->setObjectName(QStringLiteral("Pause"));
    ui->btnResume->setObjectName(QStringLiteral("Resume"));
    ui->btnPrev->setObjectName(QStringLiteral("Previous"));
    ui->btnNext->setObjectName(QStringLiteral("Next"));

    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    ShowPauseState(false);
    SetFullScreen(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    // Deleting the child here also removes it from the parent's list, so QWidget does not delete
    // it again.
    delete m_pLayout;
    m_pLayout = nullptr;
    delete ui;
}

void LivePlayCtrl::SetFullScreen(bool full)
{
    ui->btnFull->setChecked(full);
    ui->btnFull->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

void LivePlayCtrl::UpdatePlayCtrl(bool enable, bool paused)
{
    for (QPushButton* button : {ui->btnNext, ui->btnPrev, ui->btnPause, ui->btnResume})
        button->setEnabled(enable);
    ShowPauseState(paused);
}

void LivePlayCtrl::SetPause(bool paused)
{
    ShowPauseState(paused);
}

bool LivePlayCtrl::IsMouseOver() const
{
    // The bar's own rectangle on the desktop, wherever the bar sits.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The edges are excluded: a bar starting at x = 100 with width 200 accepts x from 101 to 298.
    const QPoint cursor = QCursor::pos();
    return origin.x() < cursor.x() && cursor.x() < origin.x() + width() - 1 && origin.y() < cursor.y()
        && cursor.y() < origin.y() + height() - 1;
}

void LivePlayCtrl::on_btnLayout_clicked()
{
    m_pLayout->ToggleAbove(ui->btnLayout);
}

void LivePlayCtrl::on_btnPause_clicked()
{
    ShowPauseState(true);
}

void LivePlayCtrl::on_btnResume_clicked()
{
    ShowPauseState(false);
}

void LivePlayCtrl::hideEvent(QHideEvent* event)
{
    // The chooser must not outlast the bar it belongs to, or it would be open again when the bar
    // returns.
    m_pLayout->hide();
    QWidget::hideEvent(event);
}

void LivePlayCtrl::ShowPauseState(bool paused)
{
    m_bPaused = paused;
    ui->btnPause->setVisible(!paused);
    ui->btnResume->setVisible(paused);
}
