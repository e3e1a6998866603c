/*
 * Offers four direct layout buttons and one button that toggles a popup with further layout
 * controls. The direct buttons only emit OnClickLayout; applying the layout is left to whoever
 * receives it.
 */
#include "view_layout.h"

#include "play_ctrl_layout.h"
#include "screen_place.h"
#include "ui_view_layout.h"

ViewLayout::ViewLayout(QWidget* parent) : QWidget(parent), ui(new Ui::ViewLayout)
{
    ui->setupUi(this);
    m_pPlayCtrlLayout = new PlayCtrlLayout(this);
    m_pPlayCtrlLayout->hide();
    // Renamed after the by-name connections; the style sheet draws them by these names.
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btn1->setObjectName(QStringLiteral("Screen1"));
    ui->btn4->setObjectName(QStringLiteral("Screen4_1"));
    ui->btn9->setObjectName(QStringLiteral("Screen9"));
    ui->btn16->setObjectName(QStringLiteral("Screen16"));
    ui->btnLayout->setObjectName(QStringLiteral("btnLayout"));
}

ViewLayout::~ViewLayout()
{
    // Deleting a child takes it off its parent's list, so the QWidget destructor does not free it
    // a second time.
    delete m_pPlayCtrlLayout;
    delete ui;
}

void ViewLayout::on_btnLayout_clicked()
{
    if (!m_pPlayCtrlLayout->isHidden()) {
        m_pPlayCtrlLayout->hide();
        return;
    }
    // Bottom edge 5 pixels above the button's top edge.
    const QPoint at = mapToGlobal(ui->btnLayout->pos());
    // A button at (400, 600) with a popup 200 high gives (285, 395).
    ScreenPlace::Move(m_pPlayCtrlLayout, QPoint(at.x() - 115, at.y() - m_pPlayCtrlLayout->height() - 5), this);
    m_pPlayCtrlLayout->show();
    m_pPlayCtrlLayout->raise();
}

// The constants do not follow the button numbers: btn4 sends VIDEO_LAYOUT_3, but btn9 sends
// VIDEO_LAYOUT_11.
void ViewLayout::on_btn1_clicked() { emit OnClickLayout(VIDEO_LAYOUT_0); }
void ViewLayout::on_btn4_clicked() { emit OnClickLayout(VIDEO_LAYOUT_3); }
void ViewLayout::on_btn9_clicked() { emit OnClickLayout(VIDEO_LAYOUT_11); }
void ViewLayout::on_btn16_clicked() { emit OnClickLayout(VIDEO_LAYOUT_15); }
