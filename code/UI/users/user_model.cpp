/*
 * Shows a list of accounts owned by someone else as a table of three columns and keeps the ticks
 * of its first column. Only a pointer to the list is held, so whoever changes the list must
 * refresh the model, and the list has to outlive it. Ticks are kept by account id, not by row.
 */
#include "user_model.h"

#include "table_view_ex.h"
#include "user_info.h"

namespace {

enum UserColumn { ColCheck = 0, ColName, ColLevel, ColCount };

} // namespace

UserModel::UserModel(TableViewEx* view, QList<CUserBean>* users, QObject* parent)
    : ModelEx(view, parent), m_users(users), m_ticks(users, [](const CUserBean& user) { return user.lId; }, view)
{
    // The labels follow the order of UserColumn.
    m_headerLabels << QStringLiteral("\u221A") << tr("Username") << tr("User Level");
    connect(this, &ModelEx::changePos, this, &UserModel::OnChangePos);
}

int UserModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0.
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
        return m_ticks.IsTicked(user.lId) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case ColCheck:
        return QString();
    case ColName:
        return QString::fromUtf8(user.strName.c_str());
    case ColLevel:
        // Copied at once, since GetLevelText returns one static text that the next call
        // overwrites.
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
        // Just the two plain states are taken; a partial check leaves the tick as it was.
        if (value.toInt() == Qt::Unchecked || value.toInt() == Qt::Checked)
            m_ticks.Tick(id, value.toInt() == Qt::Checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

void UserModel::ToggleAllChecks()
{
    m_ticks.ToggleShown();
    RefreshModel();
}

void UserModel::OnChangePos(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_users->size() || b >= m_users->size())
        return;
    // Swaps the accounts in the owner's list itself. Ticks need no change, because they follow the
    // id to its new row.
    m_users->swapItemsAt(a, b);
}
