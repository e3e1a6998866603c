/*
 * Lets the operator check channels in the embedded tree and hands them, with the folder given at
 * construction, to whoever listens to add_channels. A refused selection leaves the dialog open
 * with a message; an accepted one is emitted before the dialog closes.
 */
#include "add_channel_dialog.h"

#include <QPushButton>

#include "coll_chn_panel.h"
#include "pop_info.h"
#include "ui_add_channel_dialog.h"

AddChannelDialog::AddChannelDialog(ORG_ID folder, int mask, QWidget* parent)
    : DialogEx(parent), ui(new Ui::AddChannelDialog), m_lOrgId(folder)
{
    ui->setupUi(this);
    setWindowTitle(tr("Select Channels"));

    // Changes what lookups by object name, such as style sheet selectors, will match; the ui
    // pointers stay valid.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));

    ui->oChannel->SetChannelMask(mask);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AddChannelDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &AddChannelDialog::OnAddItem);
}

AddChannelDialog::~AddChannelDialog()
{
    delete ui;
}

void AddChannelDialog::OnAddItem()
{
    QList<CHN_ID> channels;
    ui->oChannel->GetSelectChannels(channels, true);
    if (channels.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // Exactly 1024 channels still pass; 1025 are refused as a whole, not cut down.
    if (channels.size() > kMaxChannels) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Up to %1 channels are allowed.").arg(kMaxChannels)));
        return;
    }
    emit add_channels(m_lOrgId, channels);
    accept();
}

void AddChannelDialog::OnCancel()
{
    reject();
}
