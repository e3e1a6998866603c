/*
 * Joins two play buttons and the channel tree into one panel. Button clicks and the tree's
 * favourite requests leave as the panel's own signals, while the star switch travels the other
 * way, into the tree, so the page needs no access to the form.
 */
#include "wall_chn_panel.h"

#include "ui_wall_chn_panel.h"
#include "wall_channel_panel.h"

WallChnPanel::WallChnPanel(QWidget* parent) : QWidget(parent), ui(new Ui::WallChnPanel)
{
    ui->setupUi(this);
    // Set after setupUi, which gives the widgets their form names and would overwrite these.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnToSel->setToolTip(tr("Play on Screen"));
    ui->btnToAll->setToolTip(tr("Play on Wall"));

    connect(ui->btnToSel, &QPushButton::clicked, this, &WallChnPanel::WallToSel);
    connect(ui->btnToAll, &QPushButton::clicked, this, &WallChnPanel::WallToAll);
    connect(ui->oGroup, &DevicePanel::open_collect_dialog, this, &WallChnPanel::open_collect_dialog);
    connect(ui->oGroup, &DevicePanel::del_collect_chn, this, &WallChnPanel::del_collect_chn);
    connect(this, &WallChnPanel::hide_chn_col_btn, ui->oGroup, &WallChannelPanel::OnShowColFlag);
}

WallChnPanel::~WallChnPanel()
{
    delete ui;
}

WallChannelPanel* WallChnPanel::GetChannelPanel()
{
    return ui->oGroup;
}
