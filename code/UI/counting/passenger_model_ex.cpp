/*
 * Reads the caller's row list afresh for every cell and converts its UTF-8 texts to QString,
 * keeping no copy. Nothing here announces a change of that list, so whoever alters it has to tell
 * the view.
 */
#include "passenger_model_ex.h"

namespace {

const int kPassengerColumns = 5;

} // namespace

CPassengerModelEx::CPassengerModelEx(TableViewEx* view, const QList<CPassengerInfo*>* rows, QObject* parent)
    : ModelEx(view, parent), m_pRows(rows)
{
    m_headerLabels << tr("Channel Name") << tr("Statistics Time") << tr("People Entered") << tr("People Left")
                   << tr("Result");
    SetCheckColumn(true);
}

CPassengerModelEx::~CPassengerModelEx() = default;

int CPassengerModelEx::rowCount(const QModelIndex& /*parent*/) const
{
    // A null list counts as an empty table, which also keeps data() from dereferencing it.
    return m_pRows ? m_pRows->size() : 0;
}

int CPassengerModelEx::columnCount(const QModelIndex& /*parent*/) const
{
    return kPassengerColumns;
}

QVariant CPassengerModelEx::data(const QModelIndex& index, int role) const
{
    // Turns away an index kept from before the list shrank: with 3 rows left, row 3 gives an empty
    // value instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CPassengerInfo* row = m_pRows->at(index.row());
    switch (index.column()) {
    case 0:
        return QString::fromUtf8(row->strChnName.c_str());
    case 1:
        return QString::fromUtf8(row->strTime.c_str());
    case 2:
        return QString::fromUtf8(row->strEnter.c_str());
    case 3:
        return QString::fromUtf8(row->strLeave.c_str());
    case 4:
        return QString::fromUtf8(row->strResult.c_str());
    default:
        return QVariant();
    }
}

bool CPassengerModelEx::setData(const QModelIndex& index, const QVariant& /*value*/, int /*role*/)
{
    return index.isValid();
}

// Empty on purpose: a sort request from the view leaves the shared list's order alone.
void CPassengerModelEx::sort(int /*column*/, Qt::SortOrder /*order*/) { }
