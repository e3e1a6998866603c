#include "broadcast_form.h"

#include "broadcast_panel.h"
#include "client_codes.h"
#include "intercom_play_ctrl.h"
#include "pop_info.h"
#include "ui_broadcast_form.h"

BroadcastForm::BroadcastForm(QWidget* parent) : QWidget(parent), ui(new Ui::BroadcastForm)
{
    ui->setupUi(this);
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnList->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->liveGroupPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oPlayCtrl->SetTalkMode(false);
    ui->oPlayCtrl->UpdateState(m_oVoice);
}

BroadcastForm::~BroadcastForm()
{
    delete ui;
}

void BroadcastForm::ResetPage()
{
    OnCtrlBroadcast(false);
    ui->oGroup->ReloadTree();
    m_lstChn.clear();
}

void BroadcastForm::SetVoiceStatus(CVoiceStateInfo* pBean)
{
    m_oVoice = *pBean;
    ui->oPlayCtrl->UpdateState(m_oVoice);
}

void BroadcastForm::OnCtrlBroadcast(bool bStart)
{
    if (bStart)
        return;
    const int ret = Svc()->AvStopBroadcast();
    if (ret != 0)
        ShowFailure(ret);
}
