/*
 * Presents the page's member list as a table of 12 columns and keeps the ticks apart from it, by
 * member id. Cell texts are read from the list at each request, so nothing is cached here. Sorting
 * arrives as pairs of rows through changePos and reorders the page's own list; as data() asks for
 * a tick by id, not by row, a tick stays with its member.
 */
#include "face_lib_memeber_model.h"

#include "face_lib_form.h"
#include "table_rows.h"

namespace {

int MemberCheckId(const CFaceInfo* member)
{
    // Ids that differ only above bit 31 share a tick: 4294967301 gives 5, as does 5 itself.
    return static_cast<int>(member->lId);  // the low 32 bits
}

QString MemberText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

FaceLibMemeberModel::FaceLibMemeberModel(TableViewEx* view, QList<CFaceInfo*>* members, QObject* parent)
    : ModelEx(view, parent), m_members(members), m_ticks(members, [](CFaceInfo* const& member) { return MemberCheckId(member); }, view)
{
    InitHeader();
    connect(this, &ModelEx::changePos, this, &FaceLibMemeberModel::OnChangePos);
}

void FaceLibMemeberModel::InitHeader()
{
    m_headerLabels.clear();
    m_headerLabels << QStringLiteral("√") << tr("Name") << tr("Gender") << tr("Date of Birth") << tr("Native Place")
                   << tr("ID No.");
    // The five empty texts keep the header at ColCount entries and put Operation at index 11,
    // which must match the view's kOperationColumn.
    for (int column = ColProperty1; column <= ColProperty5; ++column)
        m_headerLabels << QString();
    m_headerLabels << tr("Operation");
}

int FaceLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_members)
        return 0;
    return m_members->size();
}

int FaceLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant FaceLibMemeberModel::data(const QModelIndex& index, int role) const
{
    // The page can change the list on its own, so the row is checked against its present size
    // before at() is called.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CFaceInfo* member = m_members->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColCheck:
            return QString();
        case ColName:
            return MemberText(member->strName);
        case ColGender:
            return FaceLibForm::GetGenderText(member->nGender != 0);
        case ColBirth:
            return MemberText(member->strBirth);
        case ColNative:
            return QStringLiteral("%1 %2 %3")
                .arg(MemberText(member->strCountry), MemberText(member->strProvince), MemberText(member->strCity));
        case ColIdNo:
            return MemberText(member->strIdNo);
        default:
            if (index.column() >= ColProperty1 && index.column() <= ColProperty5) {
                // Attribute keys start at 1: column 6 reads key 1 and column 10 key 5. A member
                // without that key gets a blank cell.
                const auto value = member->mapProperty.find(index.column() - ColProperty1 + 1);
                if (value != member->mapProperty.end())
                    return MemberText(value->second);
            }
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignCenter);
    case Qt::CheckStateRole:
        if (index.column() == ColCheck)
            return m_ticks.IsTicked(MemberCheckId(member)) ? Qt::Checked : Qt::Unchecked;
        return ModelEx::data(index, role);
    case Qt::UserRole:
        // The full 64-bit id, unlike the tick key.
        return static_cast<qlonglong>(member->lId);
    default:
        return ModelEx::data(index, role);
    }
}

bool FaceLibMemeberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The tick is the one thing that can be edited; any other role or column is refused.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole || index.column() != ColCheck)
        return false;
    // Any state but Unchecked counts as ticked, including a partial check.
    m_ticks.TickRow(index.row(), value.toInt() != Qt::Unchecked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void FaceLibMemeberModel::OnChangePos(int first, int second)
{
    // Works on the page's list itself, so other users of that list see the new order too.
    TableRows::Swap(m_members, first, second);
}

void FaceLibMemeberModel::CheckAll()
{
    m_ticks.Toggle();
    // Many rows may change at once, so the whole model is refreshed instead of reporting single
    // cells.
    RefreshModel();
}
