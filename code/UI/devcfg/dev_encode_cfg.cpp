#include "dev_encode_cfg.h"

#include <QLabel>
#include <QVBoxLayout>

CDevEncodeCfg::CDevEncodeCfg(QWidget* parent) : DialogEx(parent)
{
    SetTitle(tr("Configuration"));
    resize(480, 240);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 40, 20, 20);
    m_pDevice = new QLabel(this);
    m_pDevice->setObjectName(QStringLiteral("lblDevice"));
    m_pDevice->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pDevice);
    auto* note = new QLabel(tr("not built yet"), this);
    note->setObjectName(QStringLiteral("lblNotBuilt"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
}

void CDevEncodeCfg::SetDeviceInfo(CDeviceBean& device)
{
    m_device = device;
    m_pDevice->setText(QString::fromStdString(device.strName));
}
