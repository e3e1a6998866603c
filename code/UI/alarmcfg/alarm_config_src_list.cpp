/*
 * Shows the alarm sources of one plan in a table that can be filtered, ticked, extended and
 * trimmed. The page owns the row list and the model works on that same list through a pointer, so
 * the page calls RefreshModel after it changes the list. Ticks and deletes go by a row's key, not
 * its position. Search hides rows in the view only; the list handed back keeps them.
 */
#include "alarm_config_src_list.h"

#include <QHeaderView>
#include <algorithm>
#include <list>

#include "alarm_record_form.h"
#include "alarm_type_combo_box.h"
#include "client_codes.h"
#include "pop_info.h"
#include "table_view_ex.h"
#include "ui_alarm_config_src_list.h"

namespace {

const int kSrcColumnCount = 4;
const long long kAllAlarmTypes = ALARM_TYPE_ALL;
const long long kLastAlarmType = ALARM_TYPE_ALL - 1;

} // namespace

// The list stays the caller's and must outlive the model, which keeps only the pointer.
AlarmSrcModel::AlarmSrcModel(TableViewEx* view, QList<AlarmSrcItem>* rows, QObject* parent)
    : ModelEx(view, parent), m_rows(rows), m_ticks(rows, [](const AlarmSrcItem& row) { return row.key; }, view)
{
    m_headerLabels << QStringLiteral("√") << tr("No.") << tr("Alarm Source") << tr("Alarm Type");
    if (view)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &ModelEx::changePos, this, &AlarmSrcModel::OnChangePos, Qt::DirectConnection);
}

int AlarmSrcModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int AlarmSrcModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSrcColumnCount;
}

QVariant AlarmSrcModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const AlarmSrcItem& row = m_rows->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticks.IsTicked(row.key) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return QString::number(index.row() + 1);
    case 2:
        return GetAlarmSourceName(row.source);
    case 3:
        return QString(AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_E(row.source.nAlarmType), row.source.lSubType));
    default:
        return QVariant();
    }
}

bool AlarmSrcModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && index.row() < m_rows->size()) {
        m_ticks.TickRow(index.row(), value.toInt() != Qt::Unchecked);
        emit dataChanged(index, index);
    }
    return true;
}

// The key moves with its row, so ticks stay on their source, and the new order is the one
// GetAlarmSrcList returns.
void AlarmSrcModel::OnChangePos(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows->size() || b >= m_rows->size())
        return;
    m_rows->swapItemsAt(a, b);
}

void AlarmSrcModel::ToggleCheckAll()
{
    m_ticks.Toggle();
    RefreshModel();
}

AlarmConfigSrcList::AlarmConfigSrcList(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmConfigSrcList)
{
    ui->setupUi(this);
    m_model = new AlarmSrcModel(ui->oAlarmSrcTable, &m_rows, this);
    ui->oAlarmSrcTable->setModel(m_model);
    ui->oAlarmSrcTable->setColumnWidth(0, 20);
    ui->oAlarmSrcTable->setColumnWidth(1, 50);
    ui->oAlarmSrcTable->setColumnWidth(2, 200);
    // setupUi has already connected on_btnDel_clicked and on_btnSearch_clicked by object name, so
    // the buttons may be renamed only after it.
    ui->btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->btnSearch->setObjectName(QStringLiteral("IconToolBtn_Search"));
    ui->oAlarmTypeCbx->SetQueryMode(1);
    connect(ui->oAlarmSrcTable, &QAbstractItemView::clicked, this, &AlarmConfigSrcList::OnClickTable);
    connect(ui->oAlarmSrcTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmConfigSrcList::onTableViewHeaderClicked);
}

AlarmConfigSrcList::~AlarmConfigSrcList()
{
    // The model is deleted here and not left to the page as its parent: the base class deletes
    // children after m_rows is gone, and the model points to it.
    ui->oAlarmSrcTable->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    delete ui;
}

// Call before SetAlarmSrcList: only a list set while read-only has its first row chosen and
// announced.
void AlarmConfigSrcList::SetEditable(bool editable)
{
    m_editable = editable;
    ui->oAlarmSrcTable->setColumnHidden(0, !editable);
    ui->btnDel->setVisible(editable);
}

void AlarmConfigSrcList::SetAlarmSrcList(QList<CAlarmSrcBean>& sources)
{
    m_rows.clear();
    for (const CAlarmSrcBean& source : sources)
        m_rows.append(AlarmSrcItem{m_rows.size(), source});
    m_model->RefreshModel();
    // Keys start at 0 again, so a tick left from the former list would land on a new row.
    m_model->Ticks().Clear();
    if (m_editable || m_rows.isEmpty())
        return;
    m_model->Ticks().Tick(m_rows.first().key, true);
    ui->oAlarmSrcTable->selectRow(0);
    emit click_alarm_src(m_rows.first().source);
}

void AlarmConfigSrcList::AddAlarmSrcList(QList<CAlarmSrcBean>& sources)
{
    if (sources.isEmpty())
        return;
    for (const CAlarmSrcBean& source : sources) {
        // Rows appended by this loop are compared too, so a source given twice is added once.
        const bool listed = std::any_of(
            m_rows.begin(), m_rows.end(), [&source](const AlarmSrcItem& row) { return row.source == source; });
        if (listed)
            continue;
        // One above the highest key in use: with keys 0 and 2 left after a delete the next is 3,
        // where the row count 2 would repeat a key. An empty list starts at 1.
        int key = 0;
        for (const AlarmSrcItem& row : m_rows)
            key = std::max(key, row.key);
        m_rows.append(AlarmSrcItem{key + 1, source});
    }
    m_model->RefreshModel();
}

void AlarmConfigSrcList::GetAlarmSrcList(QList<CAlarmSrcBean>& sources)
{
    sources.clear();
    for (const AlarmSrcItem& row : m_rows)
        sources.append(row.source);
}

void AlarmConfigSrcList::on_btnSearch_clicked()
{
    const long long code = ui->oAlarmTypeCbx->currentData(Qt::UserRole).toLongLong();
    bool typeCondition = true;
    std::list<long long> wanted;
    // A code above the all-types code is a group, which the library expands to its member types; a
    // lower one is a single type; the all-types code itself sets no type condition.
    if (code > kAllAlarmTypes)
        Svc()->GetAlarmType(int(code), wanted);
    else if (code <= kLastAlarmType)
        wanted.push_back(code);
    else
        typeCondition = false;
    const QString keyword = ui->oKeyEdit->text();
    for (int row = 0; row < m_rows.size(); ++row) {
        ui->oAlarmSrcTable->setRowHidden(row, true);
        const long long type = m_rows.at(row).source.nAlarmType;
        if (typeCondition && std::find(wanted.begin(), wanted.end(), type) == wanted.end())
            continue;
        bool shown = keyword.isEmpty();
        // Matches the text as displayed, the row number included: the keyword 12 finds row 12 as
        // well as a name with 12 in it.
        for (int column = 0; column < kSrcColumnCount && !shown; ++column)
            shown = m_model->index(row, column).data().toString().contains(keyword, Qt::CaseInsensitive);
        ui->oAlarmSrcTable->setRowHidden(row, !shown);
    }
    // A delete goes by ticks without looking at visibility, so a tick on a row now hidden would
    // remove it unseen.
    m_model->Ticks().Clear();
}

void AlarmConfigSrcList::on_oKeyEdit_returnPressed()
{
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::on_btnDel_clicked()
{
    const QList<int> ticked = m_model->Ticks().Ids();
    if (ticked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // Looked up by key for each tick, since a removal shifts the positions of the later rows.
    for (int key : ticked)
        for (int row = 0; row < m_rows.size(); ++row)
            if (m_rows.at(row).key == key) {
                m_rows.removeAt(row);
                break;
            }
    m_model->Ticks().Clear();
    m_model->RefreshModel();
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::OnClickTable(const QModelIndex& index)
{
    if (index.isValid() && index.row() < m_rows.size())
        emit click_alarm_src(m_rows[index.row()].source);
}

void AlarmConfigSrcList::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->ToggleCheckAll();
}
