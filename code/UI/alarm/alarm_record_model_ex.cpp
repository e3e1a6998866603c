#include "alarm_record_model_ex.h"

#include <QTableView>

#include "alarm_record_form.h"
#include "log_util.h"
#include "table_view_ex.h"

namespace {
int AlarmIdOf(const CAlarmBean& alarm) { return static_cast<int>(alarm.lAlarmId & 0xFFFFFFFFLL); }
} // namespace

ALarmRecordModelEx::ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* records, QObject* parent)
    : ModelEx(qobject_cast<TableViewEx*>(view), parent), m_records(records)
{
    FillHeader();
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos, Qt::DirectConnection);
}

void ALarmRecordModelEx::FillHeader()
{
    m_headerLabels << QStringLiteral("√") << tr("Alarm Time") << tr("Alarm Source") << tr("Alarm Type")
                   << tr("Alarm Level") << tr("Remarks") << tr("Preview");
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_records ? 0 : m_records->size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColCount; }

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_records || index.row() >= m_records->size())
        return QVariant();
    const CAlarmBean& alarm = m_records->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColTime:
            return QString::fromStdString(alarm.strTime);
        case ColSource:
            return QString::fromStdString(alarm.strSrcName);
        case ColType:
            return QString(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(alarm.nType), alarm.lSubType));
        default:
            return QString();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_checkedIds.contains(AlarmIdOf(alarm)) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck && m_records && index.row() < m_records->size()) {
        const int id = AlarmIdOf(m_records->at(index.row()));
        const int state = value.toInt();
        if (state == Qt::Unchecked)
            m_checkedIds.removeOne(id);
        else if (state == Qt::Checked)
            m_checkedIds.append(id);
        else
            return true;
        emit dataChanged(index, index);
    }
    return true;
}

void ALarmRecordModelEx::FilterRows(const QString& /*keyword*/)
{
    if (!m_view || !m_records)
        return;
    for (int row = 0; row < m_records->size(); ++row)
        m_view->setRowHidden(row, !m_levels.contains(m_records->at(row).nLevel));
}

void ALarmRecordModelEx::CheckAllRows()
{
    if (m_records && m_checkedIds.size() == m_records->size()) {
        m_checkedIds.clear();
    } else if (m_records) {
        m_checkedIds.clear();
        for (int row = 0; row < m_records->size(); ++row)
            if (!m_view || !m_view->isRowHidden(row))
                m_checkedIds.append(AlarmIdOf(m_records->at(row)));
    }
    RefreshModel();
}

void ALarmRecordModelEx::OnChangePos(int a, int b)
{
    if (!m_records || a < 0 || b < 0 || a >= m_records->size() || b >= m_records->size())
        return;
    m_records->swapItemsAt(a, b);
}

void ALarmRecordModelEx::hideViewSlot() {}

void ALarmRecordModelEx::openPreviewSlot(int row)
{
    UI_LOG(2, QString("Alarm preview of row [%1] is not available yet").arg(row));
}
