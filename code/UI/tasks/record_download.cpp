#include "record_download.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

RecordDownload::RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records,
                               const CRecordBean& range, const std::map<CHN_ID, RECORDTAG_LIST>& tags,
                               const std::map<CHN_ID, RECORDLOCK_LIST>& locks, int searchType, QWidget* parent)
    : DialogEx(parent),
      m_lRangeChn(range.lChnId),
      m_nRangeType(range.nType),
      m_nSearchType(searchType),
      m_nRangeBegin(int(range.nBegin)),
      m_nRangeEnd(int(range.nEnd)),
      m_records(records),
      m_tags(tags),
      m_locks(locks)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Download Recording"));
    setModal(true);
    resize(720, 480);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 40, 15, 15);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
}

RecordDownload::~RecordDownload() = default;

void RecordDownload::on_btnCancel_clicked()
{
    reject();
}
