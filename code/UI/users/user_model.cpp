#include "user_model.h"

#include "table_view_ex.h"
#include "user_info.h"

namespace {

enum UserColumn { ColCheck = 0, ColName, ColLevel, ColCount };

} // namespace

UserModel::UserModel(TableViewEx* view, QList<CUserBean>* users, QObject* parent)
    : ModelEx(view, parent), m_users(users), m_tableView(view)
{
    m_headerLabels << QStringLiteral("\u221A") << tr("Username") << tr("User Level");
    connect(this, &ModelEx::changePos, this, &UserModel::OnChangePos);
}

int UserModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_users ? 0 : m_users->size();
}

int UserModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant UserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CUserBean& user = m_users->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_checkedIds.contains(user.lId) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case ColCheck:
        return QString();
    case ColName:
        return QString::fromUtf8(user.strName.c_str());
    case ColLevel:
        return QString(UserInfo::GetLevelText(user.nLevel));
    default:
        return QVariant();
    }
}

bool UserModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        const long long id = m_users->at(index.row()).lId;
        if (value.toInt() == Qt::Unchecked)
            m_checkedIds.removeAll(id);
        else if (value.toInt() == Qt::Checked)
            m_checkedIds.append(id);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

void UserModel::ToggleAllChecks()
{
    QList<long long> shown;
    bool allChecked = true;
    for (int row = 0; row < rowCount(); ++row) {
        if (m_tableView && m_tableView->isRowHidden(row))
            continue;
        const long long id = m_users->at(row).lId;
        shown.append(id);
        if (!m_checkedIds.contains(id))
            allChecked = false;
    }
    if (allChecked)
        m_checkedIds.clear();
    else
        m_checkedIds = shown;
    RefreshModel();
}

void UserModel::OnChangePos(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_users->size() || b >= m_users->size())
        return;
    m_users->swapItemsAt(a, b);
}
