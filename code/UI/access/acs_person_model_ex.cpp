/*
 * Feeds the personnel table from its own copy of the person list and keeps track of which persons
 * are ticked. Ticks are looked up by person id, so they stay with a person when OnChangePos swaps
 * rows. Filtering, sorting signals and refreshing come from ModelEx, while the methods here keep
 * the list and the ticks in step with them.
 */
#include "acs_person_model_ex.h"

#include "access_ctrl_person_form.h"
#include "acs_person_view_ex.h"

AcsPersonModelEx::AcsPersonModelEx(AcsPersonViewEx* view, const QList<CAcsPerson>& persons, QObject* parent)
    : ModelEx(view, parent), m_personView(view), m_persons(persons),
      m_ticks(&m_persons, [](const CAcsPerson& person) { return person.lId; }, view)
{
    m_headerLabels << QStringLiteral("√") << tr("Name") << tr("Gender") << tr("ID Number") << tr("Phone Number")
                   << tr("Company") << tr("Department") << tr("Remarks");
    // A direct connection makes the swap happen inside the emit, so the list is already in its new
    // order when the emitter goes on.
    connect(this, &ModelEx::changePos, this, &AcsPersonModelEx::OnChangePos, Qt::DirectConnection);
}

int AcsPersonModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_persons.size();
}

int AcsPersonModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant AcsPersonModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_persons.size())
        return QVariant();
    const CAcsPerson& person = m_persons.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            // The first column has no text; its box comes from Qt::CheckStateRole below.
            return QString();
        case 1:
            return QString::fromStdString(person.strName);
        case 2:
            return AccessCtrlPersonForm::GetGenderText(person.nGender);
        case 3:
            return QString::fromStdString(person.strIdNo);
        case 4:
            return QString::fromStdString(person.strPhone);
        case 5:
            return QString::fromStdString(person.strCompany);
        case 6:
            return QString::fromStdString(person.strDepartment);
        case 7:
            return QString::fromStdString(person.strRemarks);
        default:
            return QVariant();
        }
    }
    // Answers for any column, so the person's id can be read from whichever cell is at hand.
    if (role == Qt::UserRole)
        return QVariant::fromValue<qlonglong>(person.lId);
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(person.lId) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool AcsPersonModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_persons.size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int state = value.toInt();
        // A partly checked state is ignored, since a person is either ticked or not.
        if (state == Qt::Unchecked || state == Qt::Checked) {
            m_ticks.TickRow(index.row(), state == Qt::Checked);
            emit dataChanged(index, index);
        }
    }
    return true;
}

void AcsPersonModelEx::OnChangePos(int a, int b)
{
    // swapItemsAt requires both positions to be inside the list, so others are dropped here.
    if (a < 0 || b < 0 || a >= m_persons.size() || b >= m_persons.size())
        return;
    m_persons.swapItemsAt(a, b);
}

void AcsPersonModelEx::SetPersonList(const QList<CAcsPerson>& persons)
{
    if (!(persons == m_persons))
        m_persons = persons;
    // rowCount and data read m_persons directly, so the refresh has to follow the assignment.
    RefreshModel();
}

void AcsPersonModelEx::SetFilter(const QString& keyword)
{
    FilterRows(keyword);
    if (!m_personView)
        return;
    m_personView->clearSelection();
    m_personView->SetCurrentPersonId(-1);
    // Must come after FilterRows, which decides what the new keyword hides. Otherwise a person
    // could stay ticked without being visible.
    m_ticks.UntickHidden();
    m_personView->viewport()->update();
}

void AcsPersonModelEx::ToggleCheckAll()
{
    m_ticks.Toggle();
    RefreshModel();
}
