/*
 * Offers the favourites tree without its tool bar and, on OK, signals the one channel given at
 * construction to that tree, which does the adding itself. The dialog's result says which button
 * closed it, not whether the channel was added.
 */
#include "channel_collect_dialog.h"

#include <QPushButton>

#include "collect_panel.h"
#include "ui_channel_collect_dialog.h"

ChannelCollectDialog::ChannelCollectDialog(CHN_ID channel, int mask, QWidget* parent)
    : DialogEx(parent), ui(new Ui::ChannelCollectDialog), m_lChnId(channel)
{
    ui->setupUi(this);
    setWindowTitle(tr("Select Favorites"));

    ui->oCollect->SetChannelMask(mask);
    ui->oCollect->HideToolBar();

    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    connect(ui->btnCancel, &QPushButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &ChannelCollectDialog::OnAddItem);
    // Joins the dialog's own signal to the embedded panel, so OnAddItem needs no direct call into
    // it.
    connect(this, &ChannelCollectDialog::add_one_chn, ui->oCollect, &CollectPanel::OnAddOneChn);
}

ChannelCollectDialog::~ChannelCollectDialog()
{
    delete ui;
}

void ChannelCollectDialog::OnAddItem()
{
    // The panel adds to the current folder; with none current nothing is added.
    emit add_one_chn(m_lChnId);
    done(1);
}

void ChannelCollectDialog::OnCancel()
{
    done(0);
}
