#include "record_cut.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pane_page_hooks.h"
#include "svc_manager.h"

RecordCut::RecordCut(CHN_ID lChnId, int nBegin, int nEnd, int nSrc, int nType, QWidget* parent)
    : DialogEx(parent), m_lChnId(lChnId), m_nBegin(nBegin), m_nEnd(nEnd), m_nSrc(nSrc), m_nType(nType)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Clip"));
    resize(351, 249);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 40, 15, 15);
    auto* channel = new QLabel(this);
    channel->setObjectName(QStringLiteral("oCameraName"));
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(lChnId, bean) == 0)
        channel->setText(QString::fromStdString(bean.strName));
    column->addWidget(channel);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);
}

RecordCut::~RecordCut() = default;

void RecordCut::InstallPaneOpener()
{
    PanePageHooks::InstallClipDialog([](QWidget* pane, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int src, int type) {
        RecordCut dialog(chn, begin, end, src, type, pane);
        dialog.exec();
    });
}

void RecordCut::onBtnCancelClicked()
{
    reject();
}
