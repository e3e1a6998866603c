#include "video_ptz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <list>

#include "log_util.h"
#include "svc_devices.h"
#include "svc_manager.h"
#include "svc_ptz.h"
#include "video_area_hooks.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

VideoPtz::VideoPtz(QWidget* parent) : PtzPanelBase(parent)
{
    setObjectName(QStringLiteral("VideoPtz"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    m_pName = new QLabel(this);
    m_pName->setObjectName(QStringLiteral("labName"));
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("btnClose"));
    m_pClose->setToolTip(tr("Close"));
    head->addWidget(m_pName, 1);
    head->addWidget(m_pClose);
    layout->addLayout(head);
    m_pSpeed = new QLabel(this);
    m_pSpeed->setObjectName(QStringLiteral("labSpeed"));
    layout->addWidget(m_pSpeed);
    m_pPresets = new QLabel(this);
    m_pPresets->setObjectName(QStringLiteral("labPresets"));
    layout->addWidget(m_pPresets);
    m_p3D = new QPushButton(tr("3D Positioning"), this);
    m_p3D->setObjectName(QStringLiteral("btn3D"));
    m_p3D->setCheckable(true);
    layout->addWidget(m_p3D);
    resize(220, 140);
    connect(m_pClose, &QPushButton::clicked, this, &VideoPtz::OnClose);
    connect(m_p3D, &QPushButton::toggled, this, &VideoPtz::On3DPosition);
}

VideoPtz::~VideoPtz() = default;

void VideoPtz::InstallGridPanel()
{
    VideoAreaHooks::InstallPtzPanel([] { return new VideoPtz(); });
}

QString VideoPtz::GetName() const
{
    return m_pName->text();
}

void VideoPtz::SetChannel(const QString& name, CHN_ID chn, int pane, N_HWND wnd)
{
    m_lWndId = pane;
    m_hWnd = wnd;
    if (chn < 0) {
        UI_LOG(3, QStringLiteral("Invalid Chn [%1]").arg(chn));
        Reset();
        hide();
        return;
    }
    CChannelBean channel;
    if (Svc()->GetChnInfo(chn, channel) != 0 || channel.nPtz == 0) {
        Reset();
        hide();
        return;
    }
    m_lChnId = chn;
    m_pName->setText(name);
    m_nSpeed = channel.nPtzSpeed;
    m_pSpeed->setText(tr("Speed %1").arg(m_nSpeed));
    std::list<CResourceBean> presets;
    m_nPresets = Svc()->PtzGetPresetList(chn, presets) == 0 ? int(presets.size()) : 0;
    m_pPresets->setText(tr("%n preset(s)", nullptr, m_nPresets));
}

void VideoPtz::Reset()
{
    m_lChnId = -1;
    m_nSpeed = 0;
    m_nPresets = 0;
    m_pName->clear();
    m_pSpeed->clear();
    m_pPresets->clear();
    const QSignalBlocker block(m_p3D);
    m_p3D->setChecked(false);
}

void VideoPtz::OnClose()
{
    m_bOpen = false;
    hide();
    emit ptzClosed();
}

void VideoPtz::On3DPosition(bool on)
{
    // Digital zoom of the bound pane ends before 3D positioning starts.
    if (on)
        emit setDigitalOffSig(m_lWndId);
}
