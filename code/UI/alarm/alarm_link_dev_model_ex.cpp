/*
 * Shows the owner's channel list as two read-only columns, with row and list position always
 * equal. Names are not cached but fetched from the service whenever a cell's display text is read,
 * and a null list counts as empty.
 */
#include "alarm_link_dev_model_ex.h"

#include "svc_manager.h"

AlarmLinkDevModelEx::AlarmLinkDevModelEx(TableViewEx* view, QList<CHN_ID>* channels, QObject* parent)
    : ModelEx(view, parent), m_pChannels(channels), m_pView(view)
{
    m_headerLabels << tr("Window") << tr("Video Channel");
}

int AlarmLinkDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pChannels ? 0 : m_pChannels->size();
}

int AlarmLinkDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant AlarmLinkDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pChannels || index.row() < 0 || index.row() >= m_pChannels->size())
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    // The first row shows 1. The number needs no query, so it appears even where the name does
    // not.
    if (index.column() == 0)
        return index.row() + 1;
    if (index.column() != 1)
        return QVariant();
    CChannelBean channel;
    // Nonzero is failure: the name cell stays blank.
    if (CServiceManager::GetInstance()->GetChnInfo(m_pChannels->at(index.row()), channel) != 0)
        return QVariant();
    return QString::fromUtf8(channel.strName.c_str());
}
